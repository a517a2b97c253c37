/*
 * Turns each new limit or value into a count of filled pixels and asks bildtakt for a repaint only
 * when that count differs from the last one. Between limit changes and resizes, setzeWert merely
 * stores a value that lies within the span gleichAb to gleichBis. Whatever changes the limits or
 * the width must work that span out again, or setzeWert would go by a stale one.
 */
#include "fortschrittsbalken.h"

#include "balkenzugang.h"
#include "zugangsfabrik.h"

#include <QAccessible>
#include <QStyleOptionProgressBar>
#include <QStylePainter>

#include <limits>

FortschrittsBalken::FortschrittsBalken(QWidget *parent)
    : QProgressBar(parent), bildtakt(this, [this] {
          QAccessibleValueChangeEvent event(this, vorleseWert());
          QAccessible::updateAccessibility(&event);
      })
{
    zugangEinrichten<FortschrittsBalken, BalkenZugang>();
    setTextVisible(false);
}

void FortschrittsBalken::setzeMax(float wert)
{
    obergrenze = wert;
    gleicheFuellungBestimmen();
}

void FortschrittsBalken::setzeMin(float wert)
{
    untergrenze = wert;
    gleicheFuellungBestimmen();
}

void FortschrittsBalken::setzeWert(float wert)
{
    stand = wert;
    if (stand >= gleichAb && stand < gleichBis)
        return;
    gleicheFuellungBestimmen();
}

double FortschrittsBalken::vorleseSpanne() const
{
    // A reversed range counts as size 0, which also keeps the upper bound in vorleseWert from
    // falling below its lower one.
    return qMax(0.0, double(obergrenze) - double(untergrenze));
}

double FortschrittsBalken::vorleseWert() const
{
    return qBound(0.0, double(stand) - double(untergrenze), vorleseSpanne());
}

double FortschrittsBalken::anteil() const
{
    const double spanne = double(obergrenze) - double(untergrenze);
    // Written as a negation so that a NaN span ends here too, as an empty or reversed one does.
    if (!(spanne > 0.0))
        return 0.0;
    return qBound(0.0, (double(stand) - double(untergrenze)) / spanne, 1.0);
}

int FortschrittsBalken::gefuelltePixel() const
{
    return qRound(anteil() * width());
}

void FortschrittsBalken::gleicheFuellungBestimmen()
{
    // Has to come first: the span below is built around the gezeichnetePixel it brings up to date.
    anzeigeNachziehen();
    const double spanne = double(obergrenze) - double(untergrenze);
    const int breite = width();
    constexpr double unendlich = std::numeric_limits<double>::infinity();
    if (!(spanne > 0.0) || breite <= 0) {
        // Every value fills nothing.
        gleichAb = -unendlich;
        gleichBis = unendlich;
        return;
    }
    // qRound gives p pixels for p - 0.5 <= anteil * breite < p + 0.5.
    const double proPixel = spanne / breite;
    const double rand = proPixel * 1e-6;
    const int p = gezeichnetePixel;
    // With a range of 0 to 100 on 200 pixels, 50 filled pixels give 24.75 to 25.25, less the
    // margin. The outermost counts are open-ended because anteil clamps values beyond the range.
    gleichAb = p == 0 ? -unendlich : double(untergrenze) + (p - 0.5) * proPixel + rand;
    gleichBis = p == breite ? unendlich : double(untergrenze) + (p + 0.5) * proPixel - rand;
}

void FortschrittsBalken::anzeigeNachziehen()
{
    const int pixel = gefuelltePixel();
    if (pixel == gezeichnetePixel)
        return;
    gezeichnetePixel = pixel;
    bildtakt.anfordern();
}

void FortschrittsBalken::resizeEvent(QResizeEvent *event)
{
    QProgressBar::resizeEvent(event);
    // Stored directly, so that anzeigeNachziehen finds no difference and requests nothing: the
    // resize brings its own repaint.
    gezeichnetePixel = gefuelltePixel();
    gleicheFuellungBestimmen();
}

void FortschrittsBalken::paintEvent(QPaintEvent *)
{
    bildtakt.gezeichnet();
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    // The style is handed whole pixels of the bar's width: what it draws is then a function of
    // exactly the figure that decides whether to repaint, so the screen is never a step behind.
    option.minimum = 0;
    // At least 1, since a range of 0 to 0 means a busy indicator to Qt styles.
    option.maximum = qMax(1, width());
    option.progress = gefuelltePixel();
    option.textVisible = false;
    QStylePainter maler(this);
    maler.drawControl(QStyle::CE_ProgressBar, option);
}
