#include "anzeige.h"

bool anzeigeVorhanden()
{
    // Windows and macOS always have a desktop to show a window on.
    return true;
}

QString anzeigeFehlerText(const QString &)
{
    return QString();
}

void anzeigeFehlerAbfangen(const QString &) {}

void anzeigeFehlerFreigeben() {}

bool x11Vorziehen()
{
    return false;
}

void x11WahlZuruecknehmen() {}
