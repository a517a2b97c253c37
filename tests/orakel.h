#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// What the tests expect of the program, each fact worked out once here and in a way of its own:
// digits by arithmetic where the program searches text, numbers by a regular expression and the C
// library where the program reads characters itself. An expectation copied from the program's
// code would agree with every mistake in it.
namespace orakel
{

inline constexpr int hoechsteZahl = 99999;

// How often the digit occurs in the decimal text of every number from von to bis.
inline int ziffernZaehlen(int von, int bis, int ziffer)
{
    int summe = 0;
    for (int n = von; n <= bis; ++n) {
        int rest = n;
        // do-while: the number 0 is written with one digit too.
        do {
            summe += rest % 10 == ziffer;
            rest /= 10;
        } while (rest > 0);
    }
    return summe;
}

// The result label after a finished run.
inline QString ergebnisText(int anzahl)
{
    return QStringLiteral("%1 %2").arg(anzahl).arg(anzahl == 1 ? QStringLiteral("Ziffer")
                                                               : QStringLiteral("Ziffern"));
}

// The slow run's whole list for the numbers von to bis: newest first, one line per number that
// holds the digit.
inline QString liste(int von, int bis, int ziffer)
{
    QString text;
    for (int n = bis; n >= von; --n)
        if (const int anzahl = ziffernZaehlen(n, n, ziffer))
            text += QStringLiteral("Zahl: %1 Zi.: %2\r\n").arg(n).arg(anzahl);
    return text;
}

// The value of what was typed into a field: a regular expression finds the leading number, the C
// library converts it (infinite when too large, 0 when too small).
inline double wertVon(const QString &text)
{
    static const QRegularExpression zahl(
        QStringLiteral("^[ \\t]*([+-]?(?:[0-9]+(?:\\.[0-9]+)?|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?)"));
    const QRegularExpressionMatch treffer = zahl.match(text);
    if (!treffer.hasMatch())
        return 0.0;
    // A trailing "." is no part of the match: "3." reads as 3 either way. strtod wants the decimal
    // point of the C locale, which a QApplication sets from the environment.
    QByteArray zahlText = treffer.captured(1).toLatin1();
    zahlText.replace('.', std::localeconv()->decimal_point);
    return std::strtod(zahlText.constData(), nullptr);
}

// What a number field shows after the start has cleaned it, for a text of that value.
inline QString zahlFeldAus(double textwert)
{
    const double wert = std::fabs(std::floor(textwert));
    return wert > hoechsteZahl ? QString::number(hoechsteZahl) : QString::number(qint64(wert));
}

inline QString zahlFeld(const QString &text)
{
    return zahlFeldAus(wertVon(text));
}

// What the digit field shows after the start has cleaned it, for a text of that value.
inline QString zifferFeldAus(double textwert)
{
    const double wert = std::fabs(std::floor(textwert));
    if (std::isinf(wert))
        return QStringLiteral("9");
    // The C library prints a whole double exactly, however large.
    char ziffern[400];
    std::snprintf(ziffern, sizeof ziffern, "%.0f", wert);
    return QString(QLatin1Char(ziffern[0]));
}

inline QString zifferFeld(const QString &text)
{
    return zifferFeldAus(wertVon(text));
}

} // namespace orakel
