#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// Keeps a window of fixed size at that size. The size hints say so, but not every window manager
// heeds them: fluxbox maximises such a window on request and takes any size a client asks for,
// which leaves the fixed layout in a corner of an empty area. The window then asks back for its
// own size, leaving the maximised or full-screen state first, as a window manager that keeps a
// window maximised ignores a size asked for in between. Qt keeps the widget at its fixed size
// all along; the change shows on its QWindow.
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
    // Watches fenster, whose size is fixed (minimum and maximum the same); belongs to it.
    static void halten(QWidget *fenster);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    explicit FesteGroesse(QWidget *fenster);
    void zurueck();

    QWidget *fenster;
    // One request at a time: a resize and a state change of the same step ask back once.
    bool angefragt = false;
};
