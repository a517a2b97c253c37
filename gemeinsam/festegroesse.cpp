#include "festegroesse.h"

#include "anwendung.h"
#include "schrift.h"
#include "waylandgroesse.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace
{

constexpr Qt::WindowStates vergroessert = Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

Qt::WindowFlags FesteGroesse::flaggen(Qt::WindowType art, Qt::WindowFlags zusatz)
{
    return art | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint | zusatz;
}

void FesteGroesse::einrichten(QWidget *fenster, QSize groesse)
{
    schrift::waehlen(fenster);
    fenster->setWindowIcon(anwendung::symbol());
    fenster->setFixedSize(groesse);
    halten(fenster);
}

void FesteGroesse::halten(QWidget *fenster)
{
    // A Wayland compositor's states cannot be left against its will as a window manager's can.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        WaylandGroesse::halten(fenster);
    else
        new FesteGroesse(fenster);
}

FesteGroesse::FesteGroesse(QWidget *fenster) : QObject(fenster), fenster(fenster)
{
    fenster->installEventFilter(this);
    // A window manager leaves a state in steps (fluxbox: the width, then the height, then the
    // place); a size asked for in between lands the window where the state had it, at the top.
    abwarten.setSingleShot(true);
    abwarten.setInterval(250);
    connect(&abwarten, &QTimer::timeout, this, &FesteGroesse::zurueck);
}

bool FesteGroesse::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // The widget keeps its fixed size whatever happens; what the window manager did shows on the
    // window system's side, which exists once the widget is shown.
    if (objekt == fenster) {
        if (ereignis->type() == QEvent::Show && fenster->windowHandle())
            fenster->windowHandle()->installEventFilter(this);
        return false;
    }
    const auto *seite = qobject_cast<QWindow *>(objekt);
    if (seite && !angefragt && !abwarten.isActive() &&
        ((ereignis->type() == QEvent::Resize && seite->size() != fenster->maximumSize()) ||
         (ereignis->type() == QEvent::WindowStateChange && seite->windowStates() & vergroessert))) {
        // Asked back once the window system has finished the change it is reporting.
        angefragt = true;
        QTimer::singleShot(0, this, &FesteGroesse::zurueck);
    }
    return false;
}

void FesteGroesse::zurueck()
{
    angefragt = false;
    QWindow *seite = fenster->windowHandle();
    if (!seite)
        return;
    Qt::WindowStates zustand = seite->windowStates();
    const bool zuGross = seite->size() != fenster->maximumSize();
    // Qt misses a window manager's state when it is ended by deleting the property, as fluxbox
    // does; the next time the window manager takes the state, Qt reports only the new size. A
    // size of the whole screen without a state is taken for that state.
    if (!(zustand & vergroessert) && zuGross && seite->screen() &&
        seite->size() == seite->screen()->size())
        zustand |= Qt::WindowFullScreen;
    if (zustand & vergroessert) {
        // Qt asks the window system only for a state it has not asked for itself, and the state
        // came from the window manager: taken over first, it can be left. A resize instead, as
        // fluxbox takes it, ends the state only every other time and leaves the title bar off the
        // screen. Leaving the state gives the window its place and size from before; whatever
        // still differs is asked for when that arrives.
        seite->setWindowStates(zustand);
        seite->setWindowStates(zustand & ~vergroessert);
        abwarten.start();
        return;
    }
    if (zuGross)
        seite->resize(fenster->maximumSize());
}
