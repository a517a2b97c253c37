// The yardsticks for Kardolin's start: a bare Qt Widgets window of the size given as
// "<width> <height>", shown and painted once; with "text" after the size it also shows one label in
// the program's face, which costs what any window with text pays for loading the system's fonts.

#include "erstemalung.h"
#include "schrift.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    wachhundStellen();
    QApplication programm(argc, argv);
    if (argc < 3)
        return 2;
    QWidget fenster;
    fenster.setFixedSize(std::atoi(argv[1]), std::atoi(argv[2]));
    if (argc > 3 && std::strcmp(argv[3], "text") == 0) {
        schrift::waehlen(&fenster);
        new QLabel(QStringLiteral("Berechnen"), &fenster);
    }
    ErsteMalung ende(&fenster);
    fenster.show();
    fenster.activateWindow();
    return programm.exec();
}
