// Kardolin's start, as its main() makes it, up to the first paint of the main window.

#include "anwendung.h"
#include "erstemalung.h"
#include "frmmain.h"
#include "zentrierer.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    wachhundStellen();
    QApplication programm(argc, argv);
    anwendung::einrichten();
    frmMain fenster;
    Zentrierer::zentrieren(&fenster, fenster.screen());
    ErsteMalung ende(&fenster);
    fenster.show();
    fenster.activateWindow();
    return programm.exec();
}
