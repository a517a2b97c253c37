#include "anwendung.h"
#include "anzeige.h"
#include "frmmain.h"
#include "zentrierer.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (!anzeigeVorhanden()) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(anzeigeFehlerText(QString::fromLocal8Bit(argv[0]))));
        return 1;
    }

    QApplication programm(argc, argv);
    QApplication::setApplicationName(anwendung::titelText());
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(anwendung::versionMajor)
                                            .arg(anwendung::versionMinor)
                                            .arg(anwendung::versionRevision));
    QApplication::setWindowIcon(anwendung::symbol());
    QGuiApplication::setDesktopFileName(QString::fromUtf8(anwendung::anwendungsId));

    frmMain fenster;
    Zentrierer::zentrieren(&fenster, fenster.screen());
    fenster.show();
    fenster.activateWindow();
    return programm.exec();
}
