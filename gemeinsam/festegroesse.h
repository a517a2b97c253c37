#pragma once

#include <QObject>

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
