/*
 * Checks for a display, steers Qt's choice of platform and replaces Qt's abort with a line of the
 * program's own. Between anzeigeFehlerAbfangen and anzeigeFehlerFreigeben, festhalten receives
 * Qt's messages and stores them in gehalten; a fatal one ends the process, otherwise they are
 * replayed through the earlier handler. The state is global because Qt's message handler is a
 * plain function.
 */
#include "anzeige.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace
{

// Owns copies of the category and text, since the context handed to a message handler need not
// outlive the call.
struct Gehalten {
    QtMsgType typ;
    QByteArray kategorie;
    QString text;
};
std::vector<Gehalten> gehalten;
QString aufruf;
QtMessageHandler vorherige = nullptr;

void festhalten(QtMsgType typ, const QMessageLogContext &kontext, const QString &text)
{
    if (typ != QtFatalMsg) {
        gehalten.push_back({typ, kontext.category, text});
        return;
    }
    // Qt would abort next: no platform plugin reached a display.
    const QString anzeige = qEnvironmentVariableIsEmpty("DISPLAY")
                                ? qEnvironmentVariable("WAYLAND_DISPLAY")
                                : qEnvironmentVariable("DISPLAY");
    std::fprintf(stderr, "%s\n",
                 qPrintable(QStringLiteral("Kardolin: die grafische Anzeige %1 ist nicht "
                                           "erreichbar. Starten Sie das Programm auf einem Desktop "
                                           "oder mit: xvfb-run ")
                                .arg(anzeige) +
                            aufruf));
    // Leaves without destructors or exit handlers, as the application object is only half made at
    // this point.
    std::_Exit(1);
}

} // namespace

bool anzeigeVorhanden()
{
    // A platform chosen on purpose (offscreen, vnc, ...) brings its own display.
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

void anzeigeFehlerAbfangen(const QString &programm)
{
    // Set before the handler is installed, because festhalten prints it.
    aufruf = programm;
    vorherige = qInstallMessageHandler(festhalten);
}

void anzeigeFehlerFreigeben()
{
    // The earlier handler must be back before the replay, or the messages would be held again.
    qInstallMessageHandler(vorherige);
    for (const Gehalten &meldung : std::exchange(gehalten, {})) {
        // Keeps each message's category, so that category filters and output patterns still apply;
        // file and line are not kept.
        const QMessageLogger logger(nullptr, 0, nullptr, meldung.kategorie.constData());
        switch (meldung.typ) {
        case QtDebugMsg:
            logger.debug("%s", qUtf8Printable(meldung.text));
            break;
        case QtInfoMsg:
            logger.info("%s", qUtf8Printable(meldung.text));
            break;
        case QtWarningMsg:
            logger.warning("%s", qUtf8Printable(meldung.text));
            break;
        default:
            logger.critical("%s", qUtf8Printable(meldung.text));
            break;
        }
    }
}

bool x11Vorziehen()
{
    // A platform the user chose, by QT_QPA_PLATFORM or -platform (which Qt puts first), wins.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    // DISPLAY alone does not show a Wayland session; either WAYLAND_DISPLAY or the session type
    // must. On a plain X11 session Qt is left to choose.
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariable("XDG_SESSION_TYPE") != QStringLiteral("wayland"))
        return false;
    // Wayland stays the second choice: a DISPLAY left over from elsewhere may lead nowhere.
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    return true;
}

void x11WahlZuruecknehmen()
{
    // Removing the variable restores the old state only because x11Vorziehen sets it solely when
    // it was unset. Call this only after that returned true.
    qunsetenv("QT_QPA_PLATFORM");
}

QString anzeigeFehlerText(const QString &programm)
{
    return QStringLiteral("Kardolin: keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt). "
                          "Starten Sie das Programm auf einem Desktop oder mit: xvfb-run ") +
           programm;
}
