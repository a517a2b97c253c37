#include "waylandgroesse.h"

#include <QEvent>
#include <QLayout>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace
{

constexpr Qt::WindowStates vergroessert = Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

void WaylandGroesse::halten(QWidget *fenster)
{
    new WaylandGroesse(fenster);
}

WaylandGroesse::WaylandGroesse(QWidget *fenster) : QObject(fenster), fenster(fenster)
{
    fenster->installEventFilter(this);
}

void WaylandGroesse::loesen()
{
    if (fenster->minimumSize() != fenster->maximumSize())
        return;
    eigene = fenster->minimumSize();
    // Where the compositor draws the title bar (KWin), it heeds the fixed size: it offers no
    // maximise and refuses one. Where Qt draws it (Weston, GNOME), the window has Qt's frame
    // margins, and the compositor maximises it all the same.
    const QWindow *seite = fenster->windowHandle();
    if (!eigene.isEmpty() && seite && !seite->frameMargins().isNull())
        fenster->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

bool WaylandGroesse::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt != fenster) {
        // Qt draws its title bar once the compositor has first configured the window, before
        // it is exposed.
        if (ereignis->type() == QEvent::Expose)
            loesen();
        return false;
    }
    switch (ereignis->type()) {
    case QEvent::Show:
        if (fenster->windowHandle())
            fenster->windowHandle()->installEventFilter(this);
        // A message box fixes its size anew as it is shown, after this filter has seen the event.
        QTimer::singleShot(0, this, &WaylandGroesse::loesen);
        break;
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        QTimer::singleShot(0, this, &WaylandGroesse::anpassen);
        break;
    case QEvent::LayoutRequest:
        // Qt 6.4's QMessageBox fixes its size anew on each layout request, also in the middle of a
        // maximised state, which the compositor answers with a protocol error; its layout has been
        // done by the time the request reaches this filter. Can go once the box no longer does so.
        return fenster->isVisible() && !eigene.isEmpty() && fenster->maximumSize() != eigene;
    default:
        break;
    }
    return false;
}

void WaylandGroesse::anpassen()
{
    loesen();
    const QWindow *seite = fenster->windowHandle();
    if (eigene.isEmpty() || !seite)
        return;
    const bool gross = seite->windowStates() & vergroessert;
    // A laid-out window (the message box) keeps its content at its own size in the corner rather
    // than spreading it over the area.
    if (QLayout *anordnung = fenster->layout())
        anordnung->setAlignment(gross ? Qt::AlignLeft | Qt::AlignTop : Qt::Alignment());
    // Outside those states the compositor only proposes a size (a drag on the frame); the window
    // keeps its own.
    if (!gross && fenster->size() != eigene)
        fenster->resize(eigene);
}
