#include "anwendung.h"
#include "anzeige.h"
#include "frmmain.h"
#include "zeichensatz.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (!anzeigeVorhanden()) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(anzeigeFehlerText(QString::fromLocal8Bit(argv[0]))));
        return 1;
    }

    const bool x11Gewaehlt = x11Vorziehen();
    const bool utf8Gewaehlt = utf8Vorziehen();
    QApplication programm(argc, argv);
    if (x11Gewaehlt)
        x11WahlZuruecknehmen();
    if (utf8Gewaehlt)
        zeichensatzWahlZuruecknehmen();
    anwendung::einrichten();

    frmMain fenster;
    fenster.beimStartZeigen();
    return programm.exec();
}
