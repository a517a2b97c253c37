#include "qtuebersetzung.h"

#include <QCoreApplication>

QString qtuebersetzung::ordner()
{
    // Qt's own idea of its translations folder points into the Qt it was built with; the program
    // folder, wherever it was copied to, carries the catalogue itself.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}
