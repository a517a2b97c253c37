#include "zentrierer.h"

#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

void Zentrierer::zentrieren(QWidget *fenster, const QScreen *bildschirm)
{
    fenster->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, fenster->size(),
                                             bildschirm->availableGeometry()));
    // The screen the window is on when it is framed: the one it was placed on can be gone by then.
    beobachten(fenster, [fenster] { return fenster->screen()->availableGeometry(); });
}

void Zentrierer::aufBesitzerZentrieren(QWidget *fenster, const QWidget *besitzer)
{
    // A dialog lives shorter than its owner. Its frame from the margins its window has now, as
    // for the dialog itself.
    beobachten(fenster, [besitzer] {
        const QWindow *fensterDesBesitzers = besitzer->windowHandle();
        return fensterDesBesitzers
                   ? besitzer->geometry().marginsAdded(fensterDesBesitzers->frameMargins())
                   : besitzer->frameGeometry();
    });
}

void Zentrierer::beobachten(QWidget *fenster, std::function<QRect()> ziel)
{
    // The window system's window is where its exposure to the screen is told; make it now.
    fenster->winId();
    auto *zentrierer = new Zentrierer(fenster, std::move(ziel));
    fenster->installEventFilter(zentrierer);
    fenster->windowHandle()->installEventFilter(zentrierer);
}

Zentrierer::Zentrierer(QWidget *fenster, std::function<QRect()> ziel)
    : QObject(fenster), fenster(fenster), ziel(std::move(ziel))
{
}

bool Zentrierer::eventFilter(QObject *objekt, QEvent *event)
{
    // Framing a window moves or resizes its client area; the frame's margins are known then, or at
    // the latest when the window is next painted or activated. A main window whose margins came
    // without a move waited for the next activation, which could come only as its first message
    // box closed, and the box was centred on where the window had stood.
    const auto art = event->type();
    if (art == QEvent::Move || art == QEvent::Resize || art == QEvent::Expose ||
        art == QEvent::WindowStateChange || art == QEvent::UpdateRequest ||
        art == QEvent::WindowActivate) {
        const QMargins rand = fenster->windowHandle()->frameMargins();
        // Before the window manager has framed it, Qt can take a window's own size for its frame
        // and give margins below zero.
        const bool gerahmt = !rand.isNull() && rand.left() >= 0 && rand.top() >= 0 &&
                             rand.right() >= 0 && rand.bottom() >= 0;
        if (gerahmt) {
            fenster->removeEventFilter(this);
            fenster->windowHandle()->removeEventFilter(this);
            // From the window's margins as they are now: the frame a widget keeps for itself can
            // still be the one of 1 by 1 pixels taken before, which put the message box's corner
            // in the middle of the screen.
            const QRect aussen =
                QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                    fenster->geometry().marginsAdded(rand).size(), ziel());
            fenster->setGeometry(
                QRect(aussen.topLeft() + QPoint(rand.left(), rand.top()), fenster->size()));
            deleteLater();
        }
    }
    return QObject::eventFilter(objekt, event);
}
