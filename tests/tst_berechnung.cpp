/*
 * Runs the digit count against a window that records what is done to it, and compares the result,
 * the texts, the bar and the order of the calls with what is expected. Each test builds its own
 * window from three inputs and, where it matters, a speed, then hands it to the calculation and
 * starts it. The run is over when that call returns, so everything can be read right after it.
 * Abort requests come from a hook that the window calls while events are pumped. Expected counts
 * and lists are fixed values or come from the orakel functions.
 */
#include "aufzeichnendesfenster.h"
#include "berechnung.h"
#include "orakel.h"

#include <QtTest>

using Element = Fenster::Element;
using Feld = Fenster::Feld;

// Makes the enum known to QVariant, which carries the Element columns from addColumn to QFETCH.
Q_DECLARE_METATYPE(Fenster::Element)

namespace
{

// The log entries of a starting run, in the order they must come, since whole sequences are
// compared. Everything goes off except cmdAbbrechen, which comes on.
const QStringList gesperrt{"aus cmdBerechnen", "aus cmdHilfe", "an cmdAbbrechen",
                           "aus Text1",        "aus Text2",    "aus Text3",
                           "aus Option1",      "aus Option2",  "aus Option3"};
// The reverse at the end of a run, finished or aborted. The focus entry must follow the enabling
// of cmdBerechnen, because a disabled control cannot take the focus.
const QStringList freigegeben{
    "an cmdBerechnen", "fokus cmdBerechnen", "an cmdHilfe", "aus cmdAbbrechen", "an Text1",
    "an Text2",        "an Text3",           "an Option1",  "an Option2",       "an Option3"};

} // namespace

class tst_Berechnung : public QObject
{
    Q_OBJECT
private slots:
    void ergebnis_data();
    void ergebnis();
    void listeNullBisHundert();
    void listeEinEintrag();
    void ablaufLangsam();
    void ablaufSehrSchnell();
    void hinweise_data();
    void hinweise();
    void abbruch_data();
    void abbruch();
    void sehrSchnellOhneAbbruch();
    void zweiteBerechnungNachAbbruch();
    void abweisung();
    void gleicheGrenzen();
};

// Crosses three speeds with ten ranges to 30 rows: the speeds must agree on the count for the same
// input. The range 2-9 with digit 1 has no hit at all.
void tst_Berechnung::ergebnis_data()
{
    QTest::addColumn<Element>("geschwindigkeit");
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<QString>("ziffer");

    const struct {
        const char *name;
        Element option;
    } laeufe[] = {{"langsam", Element::Option1},
                  {"schnell", Element::Option2},
                  {"sehr schnell", Element::Option3}};
    const struct {
        const char *name;
        const char *von, *bis, *ziffer;
    } bereiche[] = {
        {"0-100 digit 1", "0", "100", "1"},
        {"7-7 digit 7", "7", "7", "7"},
        {"0-0 digit 0", "0", "0", "0"},
        {"2-9 digit 1", "2", "9", "1"},
        {"111-111 digit 1", "111", "111", "1"},
        {"100-100 digit 0", "100", "100", "0"},
        {"0-99999 digit 1", "0", "99999", "1"},
        {"0-99999 digit 0", "0", "99999", "0"},
        {"99990-99999 digit 9", "99990", "99999", "9"},
        {"1234-5678 digit 5", "1234", "5678", "5"},
    };
    for (const auto &lauf : laeufe)
        for (const auto &bereich : bereiche)
            QTest::addRow("%s %s", lauf.name, bereich.name)
                << lauf.option << bereich.von << bereich.bis << bereich.ziffer;
}

void tst_Berechnung::ergebnis()
{
    QFETCH(Element, geschwindigkeit);
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(QString, ziffer);

    AufzeichnendesFenster fenster(von, bis, ziffer, geschwindigkeit);
    Berechnung berechnung(fenster);
    berechnung.BerechnungStarten();

    const int erwartet = orakel::ziffernZaehlen(von.toInt(), bis.toInt(), ziffer.toInt());
    QCOMPARE(berechnung.Ergebnis(), erwartet);
    QCOMPARE(fenster.text(Feld::Label5), orakel::ergebnisText(erwartet));
    // A finished run leaves the bar full. Its maximum is one past the last number: for 0 to 100
    // the bar goes from 0 to 101.
    QCOMPARE(fenster.balkenWert, fenster.balkenMax);
    QCOMPARE(fenster.balkenMax, float(bis.toInt() + 1));
    QCOMPARE(fenster.balkenMin, float(von.toInt()));
    // One call resets the bar, one follows per number and one fills it at the end: 0 to 100 gives
    // 1 + 101 + 1 = 103, at all three speeds.
    QCOMPARE(fenster.wertAufrufe, 1 + (bis.toInt() - von.toInt() + 1) + 1);
    QVERIFY(fenster.istAktiv(Element::cmdBerechnen));
    QVERIFY(!fenster.istAktiv(Element::cmdAbbrechen));
}

void tst_Berechnung::listeNullBisHundert()
{
    AufzeichnendesFenster fenster("0", "100", "1");
    Berechnung berechnung(fenster);
    berechnung.BerechnungStarten();

    QCOMPARE(fenster.text(Feld::Label5), QStringLiteral("21 Ziffern"));
    const QString liste = fenster.text(Feld::Label6);
    // An entry has 15 characters plus the digits of its number, line break included: 16 for 1, 18
    // times 17 for the two-digit numbers and 18 for 100 make 340.
    QCOMPARE(liste.size(), 340);
    const QStringList eintraege = liste.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Twenty entries for 21 digits, because 11 holds two of them. The newest entry stands first.
    QCOMPARE(eintraege.size(), 20);
    QCOMPARE(eintraege.first(), QStringLiteral("Zahl: 100 Zi.: 1"));
    QCOMPARE(eintraege.last(), QStringLiteral("Zahl: 1 Zi.: 1"));
    QVERIFY(eintraege.contains(QStringLiteral("Zahl: 11 Zi.: 2")));
    QVERIFY(liste.endsWith(QStringLiteral("\r\n")));

    // While running the label shows the head of the list as it stood after each entry.
    // The first two are the start's and the run's clearing, the last the whole list.
    const QStringList &verlauf = fenster.label6Verlauf;
    QCOMPARE(verlauf.size(), 2 + 20 + 1);
    // Starts past the two clearings. Only a number with a hit moves it on, since one without adds
    // no entry and does not rewrite the label.
    int eintrag = 2;
    for (int n = 0; n <= 100; ++n)
        if (orakel::ziffernZaehlen(n, n, 1) > 0)
            QCOMPARE(verlauf.at(eintrag++), orakel::liste(0, n, 1).left(300));
    QCOMPARE(liste, orakel::liste(0, 100, 1));
    QCOMPARE(verlauf.last(), liste);
}

// A number gets one entry however often the digit occurs in it: 111 is listed once, with the count
// 3.
void tst_Berechnung::listeEinEintrag()
{
    AufzeichnendesFenster fenster("111", "111", "1");
    Berechnung berechnung(fenster);
    berechnung.BerechnungStarten();
    QCOMPARE(fenster.text(Feld::Label5), QStringLiteral("3 Ziffern"));
    QCOMPARE(fenster.text(Feld::Label6), QStringLiteral("Zahl: 111 Zi.: 3\r\n"));
}

// Pins the full order of a run: inputs written back, bar reset, status text, locking, counting,
// result, unlocking. The window is built without a speed, which gives the slow run.
void tst_Berechnung::ablaufLangsam()
{
    AufzeichnendesFenster fenster("5", "7", "6");
    Berechnung berechnung(fenster);
    berechnung.BerechnungStarten();

    QStringList erwartet{"text Text1 5",
                         "text Text2 7",
                         "text Text3 6",
                         "Max 100000",
                         "Min 0",
                         "Value 0",
                         "text Label5 Wird berechnet ..."};
    // The expected log carries the bar's values only up to 6 although the run goes on to 7;
    // ergebnis() covers the later ones by the number of calls and the final value. Changes of
    // Label6 are not in this log either and are checked apart.
    erwartet << gesperrt << QStringList{"Max 8", "Min 5", "Value 5", "Value 6"}
             << QStringLiteral("text Label5 1 Ziffer") << freigegeben;
    QCOMPARE(fenster.protokoll, erwartet);
    // One pump before the loop and one for each of 5, 6 and 7.
    QCOMPARE(fenster.pumpen, 1 + 3);
    QCOMPARE(fenster.text(Feld::Label6), QStringLiteral("Zahl: 6 Zi.: 1\r\n"));
}

void tst_Berechnung::ablaufSehrSchnell()
{
    AufzeichnendesFenster fenster("5", "7", "6", Element::Option3);
    Berechnung berechnung(fenster);
    berechnung.BerechnungStarten();

    // Skips the entries before the locking: three inputs, three for the bar and the status text.
    const QStringList lauf = fenster.protokoll.mid(7);
    QStringList erwartet = gesperrt;
    // The locking has just switched cmdAbbrechen on; at this speed it goes off again before the
    // bar gets its range.
    erwartet << QStringLiteral("aus cmdAbbrechen")
             << QStringList{"Max 8", "Min 5", "Value 5", "Value 6", "text Label5 1 Ziffer"}
             << freigegeben;
    QCOMPARE(lauf, erwartet);
    // Only the pump before the loop is left; the numbers are counted without one.
    QCOMPARE(fenster.pumpen, 1);
}

void tst_Berechnung::hinweise_data()
{
    QTest::addColumn<Element>("geschwindigkeit");
    QTest::addColumn<QString>("hinweis");
    QTest::newRow("schnell") << Element::Option2
                             << QStringLiteral("\r\nBei der schnellen Berechnung werden hier keine "
                                               "Zahlen angezeigt!");
    QTest::newRow("sehr schnell")
        << Element::Option3
        << QStringLiteral(
               "\r\nBei der sehr schnellen Berechnung werden hier keine Zahlen angezeigt "
               "und ein Abbruch der Berechnung ist nicht möglich!");
}

// The two faster speeds keep no list. Label6 is cleared once and then gets the hint, which is
// still there at the end.
void tst_Berechnung::hinweise()
{
    QFETCH(Element, geschwindigkeit);
    QFETCH(QString, hinweis);
    AufzeichnendesFenster fenster("0", "100", "1", geschwindigkeit);
    Berechnung berechnung(fenster);
    berechnung.BerechnungStarten();
    QCOMPARE(fenster.text(Feld::Label6), hinweis);
    QCOMPARE(fenster.label6Verlauf, (QStringList{QString(), hinweis}));
    QVERIFY(berechnung.Liste().istLeer());
}

void tst_Berechnung::abbruch_data()
{
    QTest::addColumn<Element>("geschwindigkeit");
    QTest::addColumn<int>("beiPumpe");
    QTest::addColumn<int>("gezaehlteZahlen");
    // Pump 1 comes before the loop; pump n + 1 comes before the n-th number, which is finished
    // before the request is seen.
    QTest::newRow("langsam before the loop") << Element::Option1 << 1 << 1;
    QTest::newRow("langsam at the first number") << Element::Option1 << 2 << 1;
    // Its 19 entries come to 16 + 18 * 17 = 322 characters.
    QTest::newRow("langsam at the 12th number") << Element::Option1 << 13 << 12;
    // The list of 0 to 99 is longer than the 300 characters the label shows during a run.
    QTest::newRow("langsam at the 100th number") << Element::Option1 << 101 << 100;
    QTest::newRow("schnell before the loop") << Element::Option2 << 1 << 1;
    QTest::newRow("schnell at the 12th number") << Element::Option2 << 13 << 12;
}

void tst_Berechnung::abbruch()
{
    QFETCH(Element, geschwindigkeit);
    QFETCH(int, beiPumpe);
    QFETCH(int, gezaehlteZahlen);

    AufzeichnendesFenster fenster("0", "100", "1", geschwindigkeit);
    Berechnung berechnung(fenster);
    // Asks for the abort from inside the pump, in the middle of BerechnungStarten(), as a click
    // handled there would.
    fenster.beimPumpen = [&](int pumpe) {
        if (pumpe == beiPumpe)
            berechnung.AbbruchAnfordern();
    };
    berechnung.BerechnungStarten();

    // Counting starts at 0, so 12 finished numbers end at 11, with four ones in 1, 10 and 11.
    const int letzteZahl = gezaehlteZahlen - 1;
    QCOMPARE(fenster.text(Feld::Label5), QStringLiteral("Abgebrochen ..."));
    QCOMPARE(berechnung.Ergebnis(), orakel::ziffernZaehlen(0, letzteZahl, 1));
    QCOMPARE(fenster.pumpen, 1 + gezaehlteZahlen);
    // The bar stays where it stood and no result was written.
    QCOMPARE(fenster.balkenWert, float(letzteZahl));
    QVERIFY(!fenster.protokoll.join('\n').contains(QStringLiteral("Ziffer")));
    // An abort must unlock the window too, as the last thing it does.
    QCOMPARE(fenster.protokoll.mid(fenster.protokoll.size() - freigegeben.size()), freigegeben);
    if (geschwindigkeit == Element::Option1) {
        // Unlike a finished run, an aborted one does not write the whole list at the end: the
        // label keeps the head of 300 characters.
        QCOMPARE(fenster.text(Feld::Label6), orakel::liste(0, letzteZahl, 1).left(300));
    }
}

// At this speed an abort request must change nothing, even when it comes at the one pump.
void tst_Berechnung::sehrSchnellOhneAbbruch()
{
    AufzeichnendesFenster fenster("0", "100", "1", Element::Option3);
    Berechnung berechnung(fenster);
    fenster.beimPumpen = [&](int) {
        // A failed check here only leaves the lambda and the run goes on, but the test still
        // counts as failed.
        QVERIFY(!fenster.istAktiv(Element::cmdAbbrechen));
        berechnung.AbbruchAnfordern();
    };
    berechnung.BerechnungStarten();
    QCOMPARE(fenster.pumpen, 1);
    QCOMPARE(fenster.text(Feld::Label5), QStringLiteral("21 Ziffern"));
}

// A request that ended one run must not reach into the next one on the same object.
void tst_Berechnung::zweiteBerechnungNachAbbruch()
{
    AufzeichnendesFenster fenster("0", "100", "1");
    Berechnung berechnung(fenster);
    fenster.beimPumpen = [&](int) { berechnung.AbbruchAnfordern(); };
    berechnung.BerechnungStarten();
    QCOMPARE(fenster.text(Feld::Label5), QStringLiteral("Abgebrochen ..."));

    // With the hook gone nothing asks for an abort, so only a leftover request could stop this
    // run.
    fenster.beimPumpen = nullptr;
    berechnung.BerechnungStarten();
    QCOMPARE(fenster.text(Feld::Label5), QStringLiteral("21 Ziffern"));
}

// The inputs become whole numbers first and are written back: " 50.9" turns into 50, "1e1" into 10
// and "x" into 0. Then the limits are compared, and 50 to 10 is turned down.
void tst_Berechnung::abweisung()
{
    AufzeichnendesFenster fenster(" 50.9", "1e1", "x");
    Berechnung berechnung(fenster);
    berechnung.BerechnungStarten();

    const QStringList erwartet{
        "text Text1 50",
        "text Text2 10",
        "text Text3 0",
        "Max 100000",
        "Min 0",
        "Value 0",
        "meldung Die 'Höchste Zahl' muss gleich oder grösser als die 'Niedrigste Zahl' sein!",
        "text Label5 Abgebrochen ..."};
    // The log has no locking in it: a rejected run leaves the controls as they are, so there is
    // nothing to unlock, and it pumps no events.
    QCOMPARE(fenster.protokoll, erwartet);
    QCOMPARE(fenster.label6Verlauf, QStringList{QString()});
    QCOMPARE(fenster.pumpen, 0);
}

// Equal limits are a valid range of one number. The two pumps, one before the loop and one for 42,
// show that this speed pumps per number as well.
void tst_Berechnung::gleicheGrenzen()
{
    AufzeichnendesFenster fenster("42", "42", "4", Element::Option2);
    Berechnung berechnung(fenster);
    berechnung.BerechnungStarten();
    QCOMPARE(fenster.text(Feld::Label5), QStringLiteral("1 Ziffer"));
    QCOMPARE(fenster.pumpen, 2);
}

// A core application is enough, as no real widget is shown; the tests need no display.
QTEST_GUILESS_MAIN(tst_Berechnung)
#include "tst_berechnung.moc"
