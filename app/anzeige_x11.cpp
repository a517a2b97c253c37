#include "anzeige.h"

#include <QtGlobal>

bool anzeigeVorhanden()
{
    // A platform chosen on purpose (offscreen, vnc, ...) brings its own display.
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

QString anzeigeFehlerText(const QString &programm)
{
    return QStringLiteral("Kardolin: keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt). "
                          "Starten Sie das Programm auf einem Desktop oder mit: xvfb-run ") +
           programm;
}
