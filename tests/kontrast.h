#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

// The contrast ratio of two colours as the accessibility guidelines define it, written here from
// their definition so that the program's own colour choice is checked, not repeated: each sRGB
// channel made linear, weighted 0.2126, 0.7152 and 0.0722 to the relative luminance, and the
// lighter luminance plus 0.05 divided by the darker plus 0.05.
inline double relativeHelligkeit(const QColor &farbe)
{
    const QColor rgb = farbe.toRgb();
    auto linear = [](int wert) {
        const double s = wert / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

inline double kontrastVerhaeltnis(const QColor &vorn, const QColor &hinten)
{
    const double a = relativeHelligkeit(vorn);
    const double b = relativeHelligkeit(hinten);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The least contrast at which small text counts as readable.
constexpr double lesbarerKontrast = 4.5;
