#include "bildtakt.h"

#include <QAccessible>
#include <QWidget>

namespace
{
// About one frame of a 60 Hz screen.
constexpr int taktMs = 16;
} // namespace

Bildtakt::Bildtakt(QWidget *widget, std::function<void()> mitteilen)
    : widget(widget), mitteilen(std::move(mitteilen))
{
    takt.setSingleShot(true);
    QObject::connect(&takt, &QTimer::timeout, widget, [this] { neuZeichnen(); });
}

void Bildtakt::neuZeichnen()
{
    // Counted from the request too: a widget that is not painted at once (hidden, or its window
    // not yet exposed) must not be asked, nor announced, at every change.
    seitZeichnen.start();
    widget->update();
    if (mitteilen && QAccessible::isActive())
        mitteilen();
}

void Bildtakt::anfordern()
{
    if (takt.isActive())
        return;
    const qint64 vergangen = seitZeichnen.isValid() ? seitZeichnen.elapsed() : taktMs;
    if (vergangen >= taktMs)
        neuZeichnen();
    else
        takt.start(int(taktMs - vergangen));
}
