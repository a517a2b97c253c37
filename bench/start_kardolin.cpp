// Kardolin's start, as its main() makes it, up to the first paint of the main window.

#include "anwendung.h"
#include "erstemalung.h"
#include "frmmain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    wachhundStellen();
    QApplication programm(argc, argv);
    anwendung::einrichten();
    frmMain fenster;
    ErsteMalung ende(&fenster);
    fenster.beimStartZeigen();
    return programm.exec();
}
