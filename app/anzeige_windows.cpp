#include "anzeige.h"

bool anzeigeVorhanden()
{
    // Windows always has a desktop to show a window on.
    return true;
}

QString anzeigeFehlerText(const QString &)
{
    return QString();
}
