#pragma once

#include <QColor>

class QPalette;

// The About dialog's fixed colours (black texts, blue links, a grey and a white line) were chosen
// for the light grey of the dialogs they were drawn on. These decide, from the palette a window
// gets, whether they still read well there or the palette's own roles must take their place.
namespace farbwahl
{

// Relative luminance of colour, 0 for black to 1 for white, as contrast ratios are computed.
double luminanz(const QColor &farbe);
// Ratio of the lighter colour's luminance to the darker's, both raised by 0.05: 1 to 21.
double kontrast(const QColor &a, const QColor &b);

// True where the fixed colours belong: a light window background in a palette that is not a
// high-contrast one.
bool festeFarben(const QPalette &farben);

// The palette's link colour, moved towards its text colour just as far as it takes to reach the
// contrast a text needs against the window background.
QColor lesbarerVerweis(const QPalette &farben);

} // namespace farbwahl
