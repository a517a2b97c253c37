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
    beobachten(fenster, [bildschirm] { return bildschirm->availableGeometry(); });
}

void Zentrierer::aufBesitzerZentrieren(QWidget *fenster, const QWidget *besitzer)
{
    // A dialog lives shorter than its owner.
    beobachten(fenster, [besitzer] { return besitzer->frameGeometry(); });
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
    // Framing a window moves or resizes its client area; the frame's margins are known then.
    const auto art = event->type();
    if (art == QEvent::Move || art == QEvent::Expose || art == QEvent::WindowActivate) {
        const QMargins rand = fenster->windowHandle()->frameMargins();
        if (!rand.isNull()) {
            fenster->removeEventFilter(this);
            fenster->windowHandle()->removeEventFilter(this);
            const QRect aussen = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                                     fenster->frameGeometry().size(), ziel());
            // A top-level window's position is that of its frame.
            fenster->move(aussen.topLeft());
            deleteLater();
        }
    }
    return QObject::eventFilter(objekt, event);
}
