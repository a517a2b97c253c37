#include "bildtakt.h"

#include <QAccessible>
#include <QWidget>

namespace
{
// About one frame of a 60 Hz screen.
constexpr int taktMs = 16;
// Two events a second from each of the list and the bar: a reader keeps up with them even when
// the program, and so the reader's share of the machine, is slowed down many times.
constexpr int mitteilungsTaktMs = 500;
} // namespace

Bildtakt::Bildtakt(QWidget *widget, std::function<void()> mitteilen)
    : widget(widget), mitteilen(std::move(mitteilen))
{
    takt.setSingleShot(true);
    QObject::connect(&takt, &QTimer::timeout, widget, [this] { neuZeichnen(); });
    mitteilungsTakt.setSingleShot(true);
    QObject::connect(&mitteilungsTakt, &QTimer::timeout, widget, [this] { mitteilungSenden(); });
}

void Bildtakt::neuZeichnen()
{
    // Counted from the request too: a widget that is not painted at once (hidden, or its window
    // not yet exposed) must not be asked, nor announced, at every change.
    seitZeichnen.start();
    widget->update();
    // Once told ahead of its repaint, a change is not told again after what came next.
    if (ungesagt && mitteilen && QAccessible::isActive())
        mitteilungAnfordern();
}

void Bildtakt::mitteilungAnfordern()
{
    if (mitteilungsTakt.isActive())
        return;
    const qint64 vergangen =
        seitMitteilung.isValid() ? seitMitteilung.elapsed() : mitteilungsTaktMs;
    if (vergangen >= mitteilungsTaktMs)
        mitteilungSenden();
    else
        mitteilungsTakt.start(int(mitteilungsTaktMs - vergangen));
}

void Bildtakt::mitteilungSenden()
{
    mitteilungsTakt.stop();
    seitMitteilung.start();
    ungesagt = false;
    if (QAccessible::isActive())
        mitteilen();
}

void Bildtakt::mitteilungNachholen()
{
    // The last change may not even have been painted yet: it came within a refresh of the one
    // before, and its repaint, which would ask for the announcement, is still waiting.
    if (ungesagt && mitteilen)
        mitteilungSenden();
}

void Bildtakt::anfordern()
{
    ungesagt = true;
    if (takt.isActive())
        return;
    const qint64 vergangen = seitZeichnen.isValid() ? seitZeichnen.elapsed() : taktMs;
    if (vergangen >= taktMs)
        neuZeichnen();
    else
        takt.start(int(taktMs - vergangen));
}
