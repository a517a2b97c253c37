#include "normalisierung.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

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

    bool exponentNegativ = false;
    if (pos < text.size() && (text[pos] == u'e' || text[pos] == u'E')) {
        qsizetype nach = pos + 1;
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
        wert = exponentNegativ ? 0.0 : std::numeric_limits<double>::infinity();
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
