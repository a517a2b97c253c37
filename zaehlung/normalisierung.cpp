#include "normalisierung.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace normalisierung
{

namespace
{

bool istZiffer(QChar zeichen)
{
    return zeichen >= u'0' && zeichen <= u'9';
}

// Appends the run of ASCII digits starting at pos; returns how many there were.
qsizetype ziffernUebernehmen(QStringView text, qsizetype &pos, std::string &ziel)
{
    const qsizetype anfang = pos;
    while (pos < text.size() && istZiffer(text[pos]))
        ziel.push_back(char(text[pos++].unicode()));
    return pos - anfang;
}

// Whether a number that a double cannot hold is too large rather than too small. Such numbers lie
// above 1e308 or below 1e-323, so it is enough to know on which side of 1 the first significant
// digit stands. from_chars leaves the value alone when it is out of range, and strtod, which would
// say, reads the decimal point of the locale that the application sets from the environment.
bool zuGross(std::string_view zahlText)
{
    const std::size_t e = zahlText.find('e');
    const std::string_view mantisse = zahlText.substr(0, e);
    const std::size_t punkt = std::min(mantisse.find('.'), mantisse.size());
    const std::size_t erste = mantisse.find_first_not_of("0.");
    if (erste == std::string_view::npos)
        return false;
    // The first significant digit stands for 10^(stelle - 1).
    long long stelle = erste < punkt ? static_cast<long long>(punkt - erste)
                                     : -static_cast<long long>(erste - punkt - 1);
    if (e != std::string_view::npos) {
        const bool negativ = zahlText[e + 1] == '-';
        long long exponent = 0;
        // Any exponent beyond a billion is out of range whatever the digits, so it is cut there
        // rather than let overflow.
        for (const char zeichen : zahlText.substr(e + (negativ ? 2 : 1)))
            exponent = std::min(exponent * 10 + (zeichen - '0'), 1'000'000'000LL);
        stelle += negativ ? -exponent : exponent;
    }
    return stelle > 0;
}

double betrag(QStringView text)
{
    return std::fabs(std::floor(wertVon(text)));
}

} // namespace

double wertVon(QStringView text)
{
    qsizetype pos = 0;
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t'))
        ++pos;
    bool negativ = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        negativ = text[pos] == u'-';
        ++pos;
    }

    // from_chars reads no sign of its own and ignores the locale, which is what we want here.
    std::string zahlText;
    qsizetype ziffern = ziffernUebernehmen(text, pos, zahlText);
    if (pos + 1 < text.size() && text[pos] == u'.' && istZiffer(text[pos + 1])) {
        zahlText.push_back('.');
        ++pos;
        ziffern += ziffernUebernehmen(text, pos, zahlText);
    }
    if (ziffern == 0)
        return 0.0;

    if (pos < text.size() && (text[pos] == u'e' || text[pos] == u'E')) {
        qsizetype nach = pos + 1;
        bool exponentNegativ = false;
        if (nach < text.size() && (text[nach] == u'+' || text[nach] == u'-')) {
            exponentNegativ = text[nach] == u'-';
            ++nach;
        }
        if (nach < text.size() && istZiffer(text[nach])) {
            zahlText.push_back('e');
            if (exponentNegativ)
                zahlText.push_back('-');
            ziffernUebernehmen(text, nach, zahlText);
        }
    }

    double wert = 0.0;
    const auto [ende, fehler] = std::from_chars(zahlText.data(), zahlText.data() + zahlText.size(),
                                                wert, std::chars_format::general);
    static_cast<void>(ende);
    if (fehler == std::errc::result_out_of_range)
        wert = zuGross(zahlText) ? std::numeric_limits<double>::infinity() : 0.0;
    return negativ ? -wert : wert;
}

QString zahl(QStringView text)
{
    const double wert = betrag(text);
    // Written so that infinity fails the test too.
    if (!(wert <= hoechsteZahl))
        return QString::number(hoechsteZahl);
    return QString::number(static_cast<int>(wert));
}

QString ziffer(QStringView text)
{
    const double wert = betrag(text);
    if (!std::isfinite(wert))
        return QStringLiteral("9");
    // Fixed notation gives the leading digit even for values beyond any integer type.
    return QString::number(wert, 'f', 0).left(1);
}

} // namespace normalisierung
