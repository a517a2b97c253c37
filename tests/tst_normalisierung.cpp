/*
 * Checks the conversions wertVon, which reads a double from the front of a text, and zahl and
 * ziffer, which turn a text into the content of a number field and of a one-digit field. The
 * table-driven tests pin single cases and boundaries. jederKurzeText then compares both field
 * functions with separately written ones in orakel, over every text of up to five characters from
 * a small alphabet. The tests share no state, so each can run alone.
 */
#include "normalisierung.h"
#include "orakel.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <vector>

class tst_Normalisierung : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the _data slot of the same name and runs it once per row, so the
    // two names must change together.
    void wertVon_data();
    void wertVon();
    void zahl_data();
    void zahl();
    void ziffer_data();
    void ziffer();
    void jederKurzeText();
};

// The longest number at the front counts and the rest is dropped: "12ab" gives 12. A text that
// doesn't start with a number gives 0, as "ab12" does.
void tst_Normalisierung::wertVon_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("wert");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("integer") << "42" << 42.0;
    QTest::newRow("leading blanks and tab") << " \t 7" << 7.0;
    QTest::newRow("plus sign") << "+8" << 8.0;
    QTest::newRow("minus decimal") << "-3.7" << -3.7;
    QTest::newRow("point without digits after") << "3." << 3.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("lone sign") << "-" << 0.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("exponent with sign") << "25E-1" << 2.5;
    // An e counts only with digits behind it; otherwise the number ends before it.
    QTest::newRow("e without digits") << "7e" << 7.0;
    QTest::newRow("e with sign only") << "7e+" << 7.0;
    QTest::newRow("trailing letters") << "12ab" << 12.0;
    QTest::newRow("letters first") << "ab12" << 0.0;
    QTest::newRow("blank inside") << "1 2" << 1.0;
    QTest::newRow("decimal comma is not a point") << "3,7" << 3.0;
    // There is no base prefix: reading stops at the x, which leaves the 0.
    QTest::newRow("hexadecimal") << "0x1F" << 0.0;
    QTest::newRow("nan") << "nan" << 0.0;
    QTest::newRow("inf") << "inf" << 0.0;
    QTest::newRow("non-ASCII digits") << QString::fromUtf8("\u0663") << 0.0;
    QTest::newRow("underflow") << "1e-999" << 0.0;
    QTest::newRow("overflow") << "9e999" << qInf();
    QTest::newRow("negative overflow") << "-9e999" << -qInf();
    QTest::newRow("long digits") << QString(400, u'9') << qInf();
    // 400 nines are about 1e400, and e-5 brings them only to 1e395, still above the largest double
    // of about 1.8e308.
    QTest::newRow("overflow despite a negative exponent") << QString(400, u'9') + "e-5" << qInf();
    // The 1 stands at the 401st decimal place: 1e-401 times 1e5 is 1e-396, below the smallest
    // double above zero.
    QTest::newRow("underflow despite a positive exponent")
        << "0." + QString(400, u'0') + "1e5" << 0.0;
}

void tst_Normalisierung::wertVon()
{
    QFETCH(QString, text);
    QFETCH(double, wert);
    // QCOMPARE allows doubles a tiny relative difference, but an expected 0 is met only by 0.
    QCOMPARE(normalisierung::wertVon(text), wert);
}

// The steps have an order: round down, drop the sign, cap at 99999. So "-3.7" becomes -4 and then
// "4", where cutting off the decimals would give "3".
void tst_Normalisierung::zahl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("feld");
    QTest::newRow("unchanged") << "100"
                               << "100";
    QTest::newRow("leading zeros") << "007"
                                   << "7";
    QTest::newRow("decimal rounds down") << "3.7"
                                         << "3";
    QTest::newRow("negative decimal rounds down, then loses its sign") << "-3.7"
                                                                       << "4";
    QTest::newRow("negative") << "-5"
                              << "5";
    QTest::newRow("negative zero") << "-0"
                                   << "0";
    // Rounding down takes -0.5 to -1, hence "1" and not "0".
    QTest::newRow("negative fraction") << "-.5"
                                       << "1";
    QTest::newRow("letters") << "abc"
                             << "0";
    QTest::newRow("empty") << ""
                           << "0";
    QTest::newRow("largest") << "99999"
                             << "99999";
    // 1e5 is 100000, one above the cap.
    QTest::newRow("above the cap by exponent") << "1e5"
                                               << "99999";
    QTest::newRow("just below the cap") << "9.9e4"
                                        << "99000";
    QTest::newRow("overflow") << "9e999"
                              << "99999";
    QTest::newRow("negative overflow") << "-9e99"
                                       << "99999";
    QTest::newRow("long text") << QString(40, u'9') << "99999";
    QTest::newRow("overflow despite a negative exponent") << QString(400, u'9') + "e-5"
                                                          << "99999";
    QTest::newRow("underflow despite a positive exponent") << "0." + QString(400, u'0') + "1e5"
                                                           << "0";
}

void tst_Normalisierung::zahl()
{
    QFETCH(QString, text);
    QFETCH(QString, feld);
    QCOMPARE(normalisierung::zahl(text), feld);
}

// The first digit of the value after rounding down and dropping the sign: "-3.2" becomes -4, then
// "4".
void tst_Normalisierung::ziffer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("feld");
    QTest::newRow("digit") << "7"
                           << "7";
    QTest::newRow("zero") << "0"
                          << "0";
    QTest::newRow("empty") << ""
                           << "0";
    QTest::newRow("letter") << "x"
                            << "0";
    QTest::newRow("sign only") << "-"
                               << "0";
    QTest::newRow("several digits keep the first") << "42"
                                                   << "4";
    QTest::newRow("negative") << "-3.2"
                              << "4";
    // The cap of zahl does not apply here: 99999 would give "9".
    QTest::newRow("large") << "7e20"
                           << "7";
    QTest::newRow("infinite") << "9e999"
                              << "9";
}

void tst_Normalisierung::ziffer()
{
    QFETCH(QString, text);
    QFETCH(QString, feld);
    QCOMPARE(normalisierung::ziffer(text), feld);
}

// Counts through the texts like an odometer: stellen holds one index into the alphabet per
// character, and the last place turns fastest. The expected fields come from the value alone, so
// "1e999" and "9e999", both infinite, must give the same digit.
void tst_Normalisierung::jederKurzeText()
{
    // Every text of up to five characters over the characters that matter to a number, and two
    // that do not.
    const QString alphabet = QStringLiteral("0123456789+-.,eE aä");
    // 19 characters, which makes 2613660 texts of length 0 to 5.
    const qsizetype n = alphabet.size();
    static const QRegularExpression ganzeZahl(QStringLiteral("^(0|[1-9][0-9]{0,4})$"));

    // The texts give few distinct fields: the shape of each is checked once. The text's value is
    // read once for both fields. Under the sanitizers each regular expression costs many times
    // what it costs in a plain build.
    QSet<QString> gepruefteFelder;
    long long gezaehlt = 0;
    QString text;
    std::vector<qsizetype> stellen;
    for (int laenge = 0; laenge <= 5; ++laenge) {
        // For length 0 stellen is empty: the empty text is tried once, then k starts at -1 and
        // ends the loop.
        stellen.assign(laenge, 0);
        while (true) {
            text.resize(laenge);
            for (int k = 0; k < laenge; ++k)
                text[k] = alphabet[stellen[k]];
            ++gezaehlt;

            const double wert = orakel::wertVon(text);
            const QString feld = normalisierung::zahl(text);
            const QString erwartet = orakel::zahlFeldAus(wert);
            const bool neu = !gepruefteFelder.contains(feld);
            if (feld != erwartet || (neu && !ganzeZahl.match(feld).hasMatch()))
                QFAIL(qPrintable(QStringLiteral("number field: \"%1\" gave \"%2\", expected \"%3\"")
                                     .arg(text, feld, erwartet)));
            if (neu)
                gepruefteFelder.insert(feld);
            const QString ziffer = normalisierung::ziffer(text);
            const QString erwarteteZiffer = orakel::zifferFeldAus(wert);
            // The length is tested before ziffer[0] is read, so an empty result is reported and
            // not indexed.
            if (ziffer != erwarteteZiffer || ziffer.size() != 1 || ziffer[0] < u'0' ||
                ziffer[0] > u'9')
                QFAIL(qPrintable(QStringLiteral("digit field: \"%1\" gave \"%2\", expected \"%3\"")
                                     .arg(text, ziffer, erwarteteZiffer)));

            // Adds one with carry: for length 2, {0, 18} becomes {1, 0}. After {18, 18} the carry
            // runs off the front, k is -1 and the length is done.
            int k = laenge - 1;
            while (k >= 0 && ++stellen[k] == n)
                stellen[k--] = 0;
            if (k < 0)
                break;
        }
    }
    qInfo("%lld texts tried", gezaehlt);
}

QTEST_APPLESS_MAIN(tst_Normalisierung)
#include "tst_normalisierung.moc"
