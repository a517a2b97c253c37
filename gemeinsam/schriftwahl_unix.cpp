#include "schriftwahl.h"

#include <QFontDatabase>

namespace schrift
{

QFont programmschrift(const QFont &systemschrift)
{
    // Debian's default sans-serif face (DejaVu Sans) is so wide that the layout holds only at
    // 7 pt. Liberation Sans has the metrics of Arial, close to those the layout was drawn for, and
    // fits at 8.5 pt and more; the package depends on it. Without it the fitting shrinks whatever
    // face the system gives.
    const QString familie = QStringLiteral("Liberation Sans");
    if (!QFontDatabase::hasFamily(familie))
        return systemschrift;
    QFont schrift = systemschrift;
    schrift.setFamily(familie);
    return schrift;
}

} // namespace schrift
