#pragma once

#include <QObject>

class QScreen;
class QWidget;

// Centres a window on its screen by its outer frame, title bar included. The frame's size is
// known only once the window manager has framed the shown window, so the window is first placed
// by its client area and moved once when the frame appears.
class Zentrierer : public QObject
{
    Q_OBJECT
public:
    // Places fenster (not yet shown) in the middle of bildschirm; the Zentrierer belongs to it.
    static void zentrieren(QWidget *fenster, const QScreen *bildschirm);

protected:
    bool eventFilter(QObject *objekt, QEvent *event) override;

private:
    Zentrierer(QWidget *fenster, const QScreen *bildschirm);

    QWidget *fenster;
    const QScreen *bildschirm;
};
