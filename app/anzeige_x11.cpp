#include "anzeige.h"

#include <QtGlobal>

bool anzeigeVorhanden()
{
    // A platform chosen on purpose (offscreen, vnc, ...) brings its own display.
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

bool x11Vorziehen()
{
    // A platform the user chose, by QT_QPA_PLATFORM or -platform (which Qt puts first), wins.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariable("XDG_SESSION_TYPE") != QStringLiteral("wayland"))
        return false;
    // Wayland stays the second choice: a DISPLAY left over from elsewhere may lead nowhere.
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    return true;
}

void x11WahlZuruecknehmen()
{
    qunsetenv("QT_QPA_PLATFORM");
}

QString anzeigeFehlerText(const QString &programm)
{
    return QStringLiteral("Kardolin: keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt). "
                          "Starten Sie das Programm auf einem Desktop oder mit: xvfb-run ") +
           programm;
}
