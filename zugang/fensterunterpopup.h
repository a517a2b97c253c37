#pragma once

#include <QObject>

// Keeps a reader in a menu that has just opened.
//
// Qt 6.4: as a popup opens on X11, the window beneath gets a FocusOut, and Qt reports every focus
// change of a window to readers by its state, which is still active while the popup is open: the
// AT-SPI bridge sends the window's activation. Orca 43 then leaves the menu's first entry for the
// window's title ("Häufigkeit von Ziffern berechen frame."), as if the menu had closed. Qt does
// nothing else with that event, so it is dropped. Check again whenever Qt's widget windows report
// activation by the event's direction rather than the window's state.
class FensterUnterPopup : public QObject
{
    Q_OBJECT
public:
    // For every window of the application; once is enough.
    static void einrichten();

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    using QObject::QObject;
};
