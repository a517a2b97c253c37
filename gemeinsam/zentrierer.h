#pragma once

#include <QObject>
#include <QRect>

#include <functional>

class QScreen;
class QWidget;

// Centres a window by its outer frame, title bar included, on its screen or on the window that
// owns it. The frame's size is known only once the window manager has framed the shown window, so
// the window is first placed by its client area and moved once when the frame appears.
class Zentrierer : public QObject
{
    Q_OBJECT
public:
    // Places fenster (not yet shown) in the middle of bildschirm; the Zentrierer belongs to it.
    static void zentrieren(QWidget *fenster, const QScreen *bildschirm);
    // Centres fenster (not yet shown, a dialog that Qt places by its client area over its owner)
    // on the outer frame of besitzer, as it stands when fenster is framed.
    static void aufBesitzerZentrieren(QWidget *fenster, const QWidget *besitzer);

protected:
    bool eventFilter(QObject *objekt, QEvent *event) override;

private:
    Zentrierer(QWidget *fenster, std::function<QRect()> ziel);
    static void beobachten(QWidget *fenster, std::function<QRect()> ziel);

    QWidget *fenster;
    // The rectangle the outer frame is centred in.
    std::function<QRect()> ziel;
};
