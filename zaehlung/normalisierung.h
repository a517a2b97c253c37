#pragma once

#include <QString>
#include <QStringView>

// Turning whatever the user typed into the numbers a run may rely on.
//
// A text's value is the number it starts with: optional blanks (space or tab), an optional sign,
// ASCII digits with an optional decimal point ("3.7", "3.", ".5"), and an optional exponent
// ("1e5", "2E-3") that counts only when a digit follows the "e". The decimal point is always ".",
// whatever the locale. Anything else ends the number; a text that does not start with a number
// ("abc", "nan", "inf", "0x1F" past its "0", "") has the value 0, or its leading number.
// A number too large for a double is infinite; one too small is 0.
namespace normalisierung
{

inline constexpr int hoechsteZahl = 99999;

double wertVon(QStringView text);

// The whole number from 0 to 99999 that a number field shows after normalisation: the value is
// rounded down, then its sign dropped; anything above 99999, infinity included, becomes 99999.
QString zahl(QStringView text);

// The one digit that the digit field shows: the first digit of the number formed as for zahl()
// but without the cap; an infinite value gives "9", the first digit of the cap.
QString ziffer(QStringView text);

} // namespace normalisierung
