/*
 * Merges bursts of change requests into single repaints, timed from the last paint reported.
 */
#include "bildtakt.h"

#include <QWidget>

namespace
{
// About one frame of a 60 Hz screen.
constexpr int taktMs = 16;
} // namespace

Bildtakt::Bildtakt(QWidget *widget) : widget(widget)
{
    takt.setSingleShot(true);
    QObject::connect(&takt, &QTimer::timeout, widget, qOverload<>(&QWidget::update));
}

void Bildtakt::anfordern()
{
    if (takt.isActive())
        return;
    // Painted 5 ms ago, the widget waits another 11; never painted, it is due at once.
    const qint64 vergangen = seitZeichnen.isValid() ? seitZeichnen.elapsed() : taktMs;
    if (vergangen >= taktMs)
        widget->update();
    else
        takt.start(int(taktMs - vergangen));
}
