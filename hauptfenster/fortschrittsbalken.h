#pragma once

#include "bildtakt.h"
#include "vorlesbarerwert.h"

#include <QProgressBar>

// A progress bar whose Max, Min and Value are single-precision floats, as the counting runs store
// them, and which shows no percentage text.
//
// The runs set Value for every number, up to 100,000 times a second. QProgressBar repaints at
// once on many of those, so this bar keeps its own values, asks for a repaint only when the filled
// part changes by a pixel, and then at most once per screen refresh.
class FortschrittsBalken : public QProgressBar, public VorlesbarerWert
{
    Q_OBJECT
public:
    explicit FortschrittsBalken(QWidget *parent = nullptr);

    float maxWert() const { return obergrenze; }
    float minWert() const { return untergrenze; }
    float wert() const { return stand; }
    void setzeMax(float wert);
    void setzeMin(float wert);
    void setzeWert(float wert);
    // The last change, if a screen reader has not yet been told of it, is told now.
    void mitteilungNachholen() { bildtakt.mitteilungNachholen(); }

    // The bar as assistive technology reads it: how far the run is into its range, out of the
    // range's size, both counted from 0. Readers make a percentage of value / (maximum - minimum),
    // Orca among them, which is right only for a range that starts at 0: 500 to 999 was read as
    // 200 percent. The value always lies between 0 and the size.
    double vorleseWert() const override;
    double vorleseSpanne() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    double anteil() const;
    int gefuelltePixel() const;
    void anzeigeNachziehen();
    void gleicheFuellungBestimmen();

    // Max, Min and Value, as the runs last set them.
    float obergrenze = 100.0f;
    float untergrenze = 0.0f;
    float stand = 0.0f;
    int gezeichnetePixel = -1;
    // Values from gleichAb up to below gleichBis fill as many pixels as gezeichnetePixel, so a very
    // fast run, which sets a value per number, need not work the pixels out each time. The span is
    // a little narrower than the pixel: a value near its edge is always worked out. Empty at first.
    double gleichAb = 1.0;
    double gleichBis = 0.0;
    Bildtakt bildtakt;
};
