#include "ansage.h"

#include "ansageweg.h"

#include <QEvent>
#include <QGuiApplication>

#include <utility>

Ansage::Ansage(QWidget *fenster) : QWidget(fenster)
{
    ansageEinrichten(this);
    setObjectName(QStringLiteral("Ansage"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // One pixel in the corner; it paints nothing, so the window shows through it.
    setGeometry(0, 0, 1, 1);
    hide();
    window()->installEventFilter(this);
    frist.setSingleShot(true);
    frist.setInterval(1000);
    connect(&frist, &QTimer::timeout, this, &Ansage::wartendeSagen);
}

void Ansage::sagen(const QString &text)
{
    wartend = text;
    // With the user in another program, the window may not be active again for long.
    if (window()->isActiveWindow() || QGuiApplication::applicationState() != Qt::ApplicationActive)
        wartendeSagen();
    else
        frist.start();
}

bool Ansage::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // The window hears of its activation before its focus widget gets the focus back.
    if (wartend && ereignis->type() == QEvent::WindowActivate)
        QMetaObject::invokeMethod(this, &Ansage::wartendeSagen, Qt::QueuedConnection);
    return QWidget::eventFilter(objekt, ereignis);
}

void Ansage::wartendeSagen()
{
    frist.stop();
    if (!wartend)
        return;
    const QString text = *std::exchange(wartend, std::nullopt);
    ansageWeitergeben(this, text);
}
