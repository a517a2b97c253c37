#include "qtuebersetzung.h"

#include <QLibraryInfo>

QString qtuebersetzung::ordner()
{
    // Debian's qt6-translations-l10n fills the folder the system's Qt was built to look in.
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}
