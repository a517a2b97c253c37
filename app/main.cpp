/*
 * Starts the program: it gives up with status 1 when there is no display, otherwise makes the
 * application, shows the main window and runs the event loop.
 */
#include "anwendung.h"
#include "anzeige.h"
#include "frmmain.h"
#include "zeichensatz.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    const QString aufruf = QString::fromLocal8Bit(argv[0]);
    if (!anzeigeVorhanden()) {
        std::fprintf(stderr, "%s\n", qPrintable(anzeigeFehlerText(aufruf)));
        return 1;
    }

    // Both choices change the environment, which QApplication reads while it is being made, so
    // they must come first.
    const bool x11Gewaehlt = x11Vorziehen();
    const bool utf8Gewaehlt = utf8Vorziehen();
    anzeigeFehlerAbfangen(aufruf);
    QApplication programm(argc, argv);
    anzeigeFehlerFreigeben();
    if (x11Gewaehlt)
        x11WahlZuruecknehmen();
    if (utf8Gewaehlt)
        zeichensatzWahlZuruecknehmen();
    anwendung::einrichten();

    frmMain fenster;
    fenster.beimStartZeigen();
    return programm.exec();
}
