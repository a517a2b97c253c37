#pragma once

#include <QObject>
#include <QSize>
#include <QTimer>

class QWidget;

// Keeps a window of fixed size at that size and place. The size hints say so, but not every window
// manager heeds them: fluxbox and icewm put such a window into full screen or maximise it on
// request, and fluxbox takes any size a client asks for, which leaves the fixed layout in a corner
// of an empty area. The window then leaves the state again, which gives it back its place and
// size from before, and asks for its own size when a window manager resized it without a state.
// Qt keeps the widget at its fixed size all along; the change shows on its QWindow.
class FesteGroesse : public QObject
{
    Q_OBJECT
public:
    // The flags of a window of fixed size, art being Qt::Window or Qt::Dialog: a fixed border
    // without a sizing frame on Windows (other platforms ignore the hint; there the fixed size
    // keeps window managers from resizing), a title bar with a system menu and a close button, and
    // what zusatz adds (the main window's minimise button).
    static Qt::WindowFlags flaggen(Qt::WindowType art, Qt::WindowFlags zusatz = {});
    // Gives fenster the program's face and icon, fixes it at groesse and keeps it there.
    static void einrichten(QWidget *fenster, QSize groesse);
    // Watches fenster, whose size is fixed (minimum and maximum the same); belongs to it. Under
    // Qt's Wayland plugin WaylandGroesse does instead.
    static void halten(QWidget *fenster);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    explicit FesteGroesse(QWidget *fenster);
    void zurueck();

    QWidget *fenster;
    // One request at a time: a resize and a state change of the same step ask back once.
    bool angefragt = false;
    // After leaving a state: the window manager's steps back are let be, then looked at once.
    QTimer abwarten;
};
