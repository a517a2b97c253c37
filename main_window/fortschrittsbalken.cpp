/*
 * Draws a progress bar from float limits and a float value, asking for a repaint only when the
 * number of filled pixels changes. Each setter stores its float and compares the new pixel count
 * with the last one; painting works out the share again.
 */
#include "fortschrittsbalken.h"

#include <QStyleOptionProgressBar>
#include <QStylePainter>

namespace {
// The style draws from an integer range; this one is finer than any bar is wide.
constexpr int schritte = 10000;
} // namespace

FortschrittsBalken::FortschrittsBalken(QWidget *parent) : QProgressBar(parent)
{
    setTextVisible(false);
    setRange(0, schritte);
}

void FortschrittsBalken::setzeMax(float wert)
{
    maxW = wert;
    anzeigeNachziehen();
}

void FortschrittsBalken::setzeMin(float wert)
{
    minW = wert;
    anzeigeNachziehen();
}

void FortschrittsBalken::setzeWert(float wert)
{
    wertW = wert;
    anzeigeNachziehen();
}

double FortschrittsBalken::anteil() const
{
    const double spanne = double(maxW) - double(minW);
    // Written as a negation so that a NaN span gives 0 as well, like an empty or reversed range.
    if (!(spanne > 0.0))
        return 0.0;
    return qBound(0.0, (double(wertW) - double(minW)) / spanne, 1.0);
}

int FortschrittsBalken::gefuelltePixel() const
{
    return qRound(anteil() * width());
}

void FortschrittsBalken::anzeigeNachziehen()
{
    const int pixel = gefuelltePixel();
    if (pixel == gezeichnetePixel)
        return;
    gezeichnetePixel = pixel;
    update();
}

void FortschrittsBalken::resizeEvent(QResizeEvent *event)
{
    QProgressBar::resizeEvent(event);
    // Otherwise the next setter would compare with a count for the old width.
    gezeichnetePixel = gefuelltePixel();
}

void FortschrittsBalken::paintEvent(QPaintEvent *)
{
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    option.minimum = 0;
    option.maximum = schritte;
    // Limits 0 and 200 with value 50 give a share of 0.25, so 2500.
    option.progress = qRound(anteil() * schritte);
    option.textVisible = false;
    QStylePainter maler(this);
    maler.drawControl(QStyle::CE_ProgressBar, option);
}
