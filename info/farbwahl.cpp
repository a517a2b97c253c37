#include "farbwahl.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace farbwahl
{

namespace
{

// The contrast at which small text counts as readable.
constexpr double lesbar = 4.5;

double linear(double kanal)
{
    return kanal <= 0.04045 ? kanal / 12.92 : std::pow((kanal + 0.055) / 1.055, 2.4);
}

} // namespace

double luminanz(const QColor &farbe)
{
    const QColor rgb = farbe.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double kontrast(const QColor &a, const QColor &b)
{
    const double la = luminanz(a);
    const double lb = luminanz(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool festeFarben(const QPalette &farben)
{
    const QColor hintergrund = farben.color(QPalette::Window);
    // From a luminance of one half on, even the blue of the links stands out at 4.5:1.
    const bool hell = luminanz(hintergrund) >= 0.5;
    // High-contrast themes put pure black and white together; ordinary light themes keep the
    // window a shade of grey, which leaves the contrast of their texts below 20:1.
    const bool hoherKontrast = kontrast(farben.color(QPalette::WindowText), hintergrund) >= 20.0;
    return hell && !hoherKontrast;
}

QColor lesbarerVerweis(const QPalette &farben)
{
    const QColor hintergrund = farben.color(QPalette::Window);
    const QColor verweis = farben.color(QPalette::Link).toRgb();
    const QColor text = farben.color(QPalette::WindowText).toRgb();
    // Some dark themes take the link colour of their light sibling; mixed with the text colour it
    // keeps its hue and becomes readable, the text colour itself being readable by the theme.
    for (int schritt = 0; schritt <= 10; ++schritt) {
        const double t = schritt / 10.0;
        const QColor mischung =
            QColor::fromRgbF(float(verweis.redF() + t * (text.redF() - verweis.redF())),
                             float(verweis.greenF() + t * (text.greenF() - verweis.greenF())),
                             float(verweis.blueF() + t * (text.blueF() - verweis.blueF())));
        if (kontrast(mischung, hintergrund) >= lesbar)
            return mischung;
    }
    return text;
}

} // namespace farbwahl
