#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// Keeps a window of fixed size at that size under Qt's Wayland plugin, where a compositor's
// maximise or full-screen request cannot be turned down: the maximised state must be taken at the
// size the compositor gives, or it ends the program with a protocol error, and a state given back
// is given again by a compositor that insists (Weston's kiosk shell), for ever. So the window takes
// the state and whatever size comes with it, its content keeps its place at the top left, and once
// the state is left the window returns to its own size. Qt 6.4 applies the compositor's size before
// the program hears of it, bounded by the window's maximum size, so that maximum is lifted for
// good where the compositor would maximise the window (where Qt draws the title bar).
class WaylandGroesse : public QObject
{
    Q_OBJECT
public:
    // Watches fenster, whose size is fixed (minimum and maximum the same); belongs to it.
    static void halten(QWidget *fenster);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    explicit WaylandGroesse(QWidget *fenster);
    // Takes the fixed size as the window's own and, where Qt draws the title bar, lets the window
    // grow beyond it.
    void loesen();
    void anpassen();

    QWidget *fenster;
    QSize eigene;
};
