#include "bildtakt.h"

#include "rechenzeit.h"

#include <QAccessible>
#include <QWidget>

namespace
{
// About one frame of a 60 Hz screen.
constexpr int taktMs = 16;
// Two events a second from each of the list and the bar, which a reader keeps up with.
constexpr int mitteilungsTaktMs = 500;
// Of those, the program's own processor time: a run keeps the processor busy, so on a machine
// that gives it what it asks for the pace stays twice a second.
constexpr qint64 mitteilungsRechenzeitMs = 400;
// However little the program gets, a reader hears of a run now and then.
constexpr qint64 laengsteMitteilungsPauseMs = 10000;
} // namespace

Bildtakt::Bildtakt(QWidget *widget, std::function<void()> mitteilen)
    : widget(widget), mitteilen(std::move(mitteilen))
{
    takt.setSingleShot(true);
    QObject::connect(&takt, &QTimer::timeout, widget, [this] { neuZeichnen(); });
    mitteilungsTakt.setSingleShot(true);
    QObject::connect(&mitteilungsTakt, &QTimer::timeout, widget, [this] {
        if (ungesagt)
            mitteilungAnfordern();
    });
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

qint64 Bildtakt::mitteilungsWartezeit(qint64 vergangenMs, qint64 gerechnetMs)
{
    if (vergangenMs >= laengsteMitteilungsPauseMs ||
        (vergangenMs >= mitteilungsTaktMs && gerechnetMs >= mitteilungsRechenzeitMs))
        return 0;
    // Looked at again once both could be due: the processor time still missing comes no sooner
    // than the time passes.
    const qint64 warten =
        qMax(mitteilungsTaktMs - vergangenMs, mitteilungsRechenzeitMs - gerechnetMs);
    return qBound(qint64(1), warten, laengsteMitteilungsPauseMs - vergangenMs);
}

void Bildtakt::mitteilungAnfordern()
{
    if (mitteilungsTakt.isActive())
        return;
    const qint64 warten = seitMitteilung.isValid()
                              ? mitteilungsWartezeit(seitMitteilung.elapsed(),
                                                     rechenzeitMs() - rechenzeitBeiMitteilung)
                              : 0;
    if (warten == 0)
        mitteilungSenden();
    else
        mitteilungsTakt.start(int(warten));
}

void Bildtakt::mitteilungSenden()
{
    mitteilungsTakt.stop();
    seitMitteilung.start();
    rechenzeitBeiMitteilung = rechenzeitMs();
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
