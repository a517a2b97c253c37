/*
 * Drives the main window through Qt Test with clicks, keys, pastes and close requests, and
 * compares what it then shows with fixed texts or with counts and lists from the orakel functions.
 * Each test row works on a newly built window and a new dialog guard, made in init() and taken
 * down in cleanup(). A calculation runs inside the click or key that starts it and pumps events
 * meanwhile. Tests that act during a run therefore arm a BeiBalkenstand on the progress bar first,
 * then start the run, and judge what the action stored in local variables once the starting call
 * has returned.
 */
#include "anwendung.h"
#include "beibalkenstand.h"
#include "fensterpruefung.h"
#include "fortschrittsbalken.h"
#include "frmabout.h"
#include "frmmain.h"
#include "listenanzeige.h"
#include "orakel.h"
#include "textpruefung.h"
#include "voraussetzung.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolTip>
#include <QtTest>

#include <memory>

// Qt Test calls the private slots by name, in the order of their declaration, and feeds a test
// from the slot of the same name ending in _data. A helper must therefore stay in the plain
// private section below, or it would be run as a test of its own.
class tst_frmMain : public QObject, private MitSteuerelementen
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Called again for each data row, not just for each test, so no row sees texts, options or
    // focus left behind by the one before.
    void init();
    void cleanup();

    void anfangszustand();
    void steuerelemente_data();
    void steuerelemente();
    void textePassen();
    void tabReihenfolge();
    void optionenBetreten_data();
    void optionenBetreten();
    void feldAuswahlBeimFokus_data();
    void feldAuswahlBeimFokus();
    void enterStartet_data();
    void enterStartet();
    void escapeTutNichts_data();
    void escapeTutNichts();
    void abweisungMitMeldung();
    void abbruch_data();
    void abbruch();
    void schliessenWaehrendLauf();
    void schliessenImLeerlauf();
    void einfuegenWirdGekuerzt();
    void unsinnigeEingaben();
    void tastenWaehrendLauf_data();
    void tastenWaehrendLauf();
    void abbrechenPerTastatur();
    void berechnenBleibtStandard();
    void qtWorteDeutsch_data();
    void qtWorteDeutsch();
    void altBuchstabeTipptNicht_data();
    void altBuchstabeTipptNicht();
    void antwortKopieren_data();
    void antwortKopieren();
    void keinKopierenWaehrendLauf();
    void kopierenPerTastatur_data();
    void kopierenPerTastatur();
    void menueTasteImFeld_data();
    void menueTasteImFeld();
    void menueInProgrammschrift_data();
    void menueInProgrammschrift();
    void keinTastaturmenueWaehrendLauf();
    void rechtsklickSonstOhneMenue_data();
    void rechtsklickSonstOhneMenue();
    void festeGroesse_data();
    void festeGroesse();

private:
    // The hook through which the base class reaches the window. It asks the pointer anew each time
    // because init() replaces the window for every row; between cleanup() and the next init() it
    // gives null.
    QWidget *fensterUnterTest() const override { return fenster.get(); }
    // Reads the result label as it stands at the moment, so inside an action during a run it would
    // give the interim text, not the count.
    QString ergebnis() const { return element<QLabel>("Label5")->text(); }
    bool istLeerlauf() const;
    void zeigen();
    static QMenu *kontextmenue(QWidget *ziel);

    // Owned here alone. The closing tests still question the window after close(), so it must not
    // be one that deletes itself on closing.
    std::unique_ptr<frmMain> fenster;
    // Has to exist before the window and outlast it, see init() and cleanup().
    std::unique_ptr<DialogWaechter> waechter;
};

// Runs once, before the first window is made, so that every window in these tests is built in an
// application already set up.
void tst_frmMain::initTestCase()
{
    // As the program does at its start.
    anwendung::einrichten();
}

// The guard comes first, so that it is already there while the window is built and shown. If
// showing fails here, Qt Test leaves out the test itself.
void tst_frmMain::init()
{
    waechter = std::make_unique<DialogWaechter>();
    fenster = std::make_unique<frmMain>();
    zeigen();
}

// QVERIFY leaves only the function it stands in, and only a function without a return value can
// hold it. init() therefore calls this last, with nothing after it that would go on with a window
// that did not become active.
void tst_frmMain::zeigen()
{
    QVERIFY(zeigenUndAktivieren(fenster.get()));
}

// The order matters: the window goes first, then the guard is asked whether anything was left
// over, and only then does the guard go. Asking earlier would leave out whatever the window's own
// destruction brings about.
void tst_frmMain::cleanup()
{
    fenster.reset();
    pruefeAufgeraeumt(*waechter);
    waechter.reset();
}

// nichtImLeerlauf() gives what differs from the idle state, so an empty answer means idle. Tests
// use it after a run as well as before one.
bool tst_frmMain::istLeerlauf() const
{
    return nichtImLeerlauf(fenster.get()).isEmpty();
}

// The state a user meets before touching anything. Many other tests build on it: the range 0 to
// 100 and the digit 1 are the inputs wherever a test sets none.
void tst_frmMain::anfangszustand()
{
    QCOMPARE(fenster->objectName(), QStringLiteral("frmMain"));
    QCOMPARE(fenster->windowTitle(), QStringLiteral("Häufigkeit von Ziffern berechen"));
    QCOMPARE(fenster->size(), QSize(337, 322));
    // Equal smallest and largest sizes are what makes the window fixed; festeGroesse() tests what
    // follows from that.
    QCOMPARE(fenster->minimumSize(), fenster->maximumSize());
    QVERIFY(!(fenster->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(fenster->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!fenster->windowIcon().isNull());
    QVERIFY(fenster->windowIcon().availableSizes().contains(QSize(16, 16)));
    QVERIFY(fenster->windowIcon().availableSizes().contains(QSize(32, 32)));

    QVERIFY(element<QRadioButton>("Option1")->isChecked());
    QVERIFY(!element<QRadioButton>("Option2")->isChecked());
    QVERIFY(!element<QRadioButton>("Option3")->isChecked());
    QVERIFY(istLeerlauf());
    QCOMPARE(ergebnis(), QString());
    QCOMPARE(element<ListenAnzeige>("Label6")->text(), QString());
    QCOMPARE(element<QLineEdit>("Text1")->maxLength(), 5);
    QCOMPARE(element<QLineEdit>("Text2")->maxLength(), 5);
    QCOMPARE(element<QLineEdit>("Text3")->maxLength(), 1);

    QCOMPARE(QApplication::focusWidget(), element("Text1"));
    // The field's content may be selected only after the focus has arrived, from the event loop,
    // hence the waiting form of the comparison.
    QTRY_COMPARE(element<QLineEdit>("Text1")->selectedText(), QStringLiteral("0"));

    // The list's first line starts inside its frame, below the frame's caption and border.
    auto *liste = element<ListenAnzeige>("Label6");
    // The list's coordinates are mapped into Frame3, its parent, so that both sides of the
    // comparison count from the frame's top edge.
    QVERIFY(liste->mapToParent(liste->contentsRect().topLeft()).y() >=
            element("Frame3")->contentsRect().top());
}

// One row for each control: its parent, its place inside that parent, the text it shows at the
// start and its tooltip. Places count from the parent's corner, so Text1 at (104, 19) in Frame1,
// itself at (8, 8), lies at (112, 27) in the window.
void tst_frmMain::steuerelemente_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("eltern");
    QTest::addColumn<QRect>("ort");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tipp");

    // Shared by a caption and its field, so that both rows demand the same tooltip; t2, t3 and t5
    // serve their pairs likewise.
    const QString t1 = "Geben Sie hier die erste Zahl an, die nach der gesuchten Ziffer durchsucht "
                       "werden soll. Zahlen von 0 - 99999 sind möglich ...";
    const QString t2 = "Geben Sie hier die letzte Zahl an, die nach der gesuchten Ziffer "
                       "durchsucht werden soll. Zahlen von 0 - 99999 sind möglich ...";
    const QString t3 = "Geben Sie hier die Ziffer an, nach der gesucht werden soll. Zahlen von 0 "
                       "- 9 sind möglich ...";
    const QString t5 = "Hier steht nach der Berechnung die Anzahl der gefundenen Ziffern ...";
    // Places in pixels: the layout's twips divided by 15.
    QTest::newRow("Frame1") << "Frame1"
                            << "frmMain" << QRect(8, 8, 209, 201) << "Eingaben"
                            << "";
    QTest::newRow("Label1") << "Label1"
                            << "Frame1" << QRect(16, 24, 81, 25) << "Niedrigste Zahl:" << t1;
    QTest::newRow("Text1") << "Text1"
                           << "Frame1" << QRect(104, 19, 57, 19) << "0" << t1;
    QTest::newRow("Label2") << "Label2"
                            << "Frame1" << QRect(16, 56, 89, 17) << "Höchste Zahl:" << t2;
    QTest::newRow("Text2") << "Text2"
                           << "Frame1" << QRect(104, 51, 57, 19) << "100" << t2;
    QTest::newRow("Line1") << "Line1"
                           << "Frame1" << QRect(8, 80, 192, 1) << ""
                           << "";
    QTest::newRow("Label3") << "Label3"
                            << "Frame1" << QRect(16, 93, 81, 17) << "Gesuchte Ziffer:" << t3;
    QTest::newRow("Text3") << "Text3"
                           << "Frame1" << QRect(104, 88, 25, 19) << "1" << t3;
    QTest::newRow("Line2") << "Line2"
                           << "Frame1" << QRect(8, 120, 192, 1) << ""
                           << "";
    QTest::newRow("Label7")
        << "Label7"
        << "Frame1" << QRect(16, 128, 73, 17) << "Berechnung:"
        << "Hier können Sie die Geschwindigkeit der Berechnung angeben. Für ältere Computer und "
           "grössere Zahlenmengen sehr zu empfehlen ...";
    QTest::newRow("Option1")
        << "Option1"
        << "Frame1" << QRect(104, 128, 97, 17) << "langsam"
        << "Klicken Sie hier für die langsame Berechnung. Hierbei werden die einzelnen Ziffern "
           "rechts angezeigt ...";
    QTest::newRow("Option2")
        << "Option2"
        << "Frame1" << QRect(104, 152, 97, 17) << "schnell"
        << "Klicken Sie hier für die schnelle Berechnung. Es werden hierbei keine einzelnen "
           "Zahlen rechts angezeigt ...";
    QTest::newRow("Option3")
        << "Option3"
        << "Frame1" << QRect(104, 176, 97, 17) << "sehr schnell"
        << "Klicken Sie hier für die sehr schnelle Berechnung. Es werden keine einzelnen Zahlen "
           "rechts angezeigt und ein Abbruch ist nicht möglich ...";
    QTest::newRow("Frame2") << "Frame2"
                            << "frmMain" << QRect(8, 216, 209, 57) << "Ausgabe"
                            << "";
    QTest::newRow("Label4") << "Label4"
                            << "Frame2" << QRect(16, 24, 73, 17) << "Ergebnis:" << t5;
    // Empty at the start: the result label is filled only by a calculation. Its width of 89 pixels
    // is the limit textePassen() measures against.
    QTest::newRow("Label5") << "Label5"
                            << "Frame2" << QRect(104, 24, 89, 17) << "" << t5;
    QTest::newRow("Frame3") << "Frame3"
                            << "frmMain" << QRect(224, 8, 105, 201) << "Gezählte Ziffern"
                            << "";
    QTest::newRow("Label6")
        << "Label6"
        << "Frame3" << QRect(8, 16, 89, 181) << ""
        << "Hier sehen Sie, bei einer langsamen Berechnung, die letzten berechneten Zahlen samt "
           "Ziffern ...";
    QTest::newRow("Frame4") << "Frame4"
                            << "frmMain" << QRect(224, 216, 105, 57) << "Verlauf"
                            << "";
    QTest::newRow("ProgressBar1")
        << "ProgressBar1"
        << "Frame4" << QRect(8, 24, 89, 17) << ""
        << "Hier sehen Sie, wie weit die Berechnung vorangeschritten ist ...";
    QTest::newRow("cmdBerechnen") << "cmdBerechnen"
                                  << "frmMain" << QRect(8, 280, 105, 33) << "Berechnen"
                                  << "Hiermit wird die Berechnung gestartet ...";
    QTest::newRow("cmdAbbrechen") << "cmdAbbrechen"
                                  << "frmMain" << QRect(120, 280, 97, 33) << "Abbrechen"
                                  << "Durch diese Schaltfläche wird die Berechnung abgebrochen ...";
    QTest::newRow("cmdHilfe") << "cmdHilfe"
                              << "frmMain" << QRect(224, 280, 105, 33) << "Hilfe"
                              << "Hiermit bekommen Sie nähere Informationen zu diesem Programm ...";
}

// Checks one control against its row. A wrong parent is reported before the geometry, which would
// mean little without it.
void tst_frmMain::steuerelemente()
{
    QFETCH(QString, name);
    QFETCH(QString, eltern);
    QFETCH(QRect, ort);
    QFETCH(QString, text);
    QFETCH(QString, tipp);

    const QWidget *w = element(qPrintable(name));
    QCOMPARE(w->parentWidget()->objectName(), eltern);
    QCOMPARE(w->geometry(), ort);
    QCOMPARE(w->toolTip(), tipp);
    // Stays empty for a control that is none of the kinds tried below. The rows for the lines and
    // the progress bar expect just that, an empty text.
    QString gezeigt;
    if (auto *l = qobject_cast<const QLabel *>(w))
        gezeigt = l->text();
    else if (auto *e = qobject_cast<const QLineEdit *>(w))
        gezeigt = e->text();
    else if (auto *b = qobject_cast<const QAbstractButton *>(w))
        gezeigt = b->text();
    else if (auto *g = qobject_cast<const QGroupBox *>(w))
        gezeigt = g->title();
    QCOMPARE(gezeigt, text);
}

// The start texts are covered by the general check at the end; the result label needs more,
// because its text changes while the program is used.
void tst_frmMain::textePassen()
{
    // Measured here with the window's own font, independently of how the window chose it.
    auto *label5 = element<QLabel>("Label5");
    // The two messages, and the count for a digit from 1 to 9 over the whole range: each of the
    // five places holds it in 10000 of the numbers 0 to 99999, which makes 50000.
    for (const QString &ergebnisText :
         {QStringLiteral("Wird berechnet ..."), QStringLiteral("Abgebrochen ..."),
          QStringLiteral("50000 Ziffern")}) {
        label5->setText(ergebnisText);
        QVERIFY2(label5->fontMetrics().horizontalAdvance(ergebnisText) <= label5->width(),
                 qPrintable(ergebnisText));
    }
    // Label5 still holds the last text of the loop, so this check meets it filled rather than
    // empty.
    pruefeTextePassen(fenster.get());
    // A check that fails inside a helper leaves only the helper. Asking here makes the failure
    // count at this point too, as tests with more steps after a helper need.
    QVERIFY(!QTest::currentTestFailed());
}

// Walks forward with Tab from the field that has the focus at the start.
void tst_frmMain::tabReihenfolge()
{
    QStringList vorwaerts;
    // Six stops and three more steps, so that the list also shows the way round from the last
    // control back to the first.
    for (int k = 0; k < 9; ++k) {
        // Noted before the key is sent, so the first entry is where the focus was to begin with.
        vorwaerts << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The three options make one stop, the chosen one, and Abbrechen is missing because an idle
    // window does not let the focus onto it.
    QCOMPARE(vorwaerts, (QStringList{"Text1", "Text2", "Text3", "Option1", "cmdBerechnen",
                                     "cmdHilfe", "Text1", "Text2", "Text3"}));
}

void tst_frmMain::optionenBetreten_data()
{
    // The option chosen (by a click, unless it is the first one's start), where the focus is and
    // which key moves it: the group is entered at the chosen option from either side.
    QTest::addColumn<QString>("gewaehlt");
    QTest::addColumn<QString>("von");
    QTest::addColumn<bool>("rueckwaerts");
    // Two rows for each option: forward from Text3, the stop before the group, and backward from
    // cmdBerechnen, the stop after it.
    for (const char *option : {"Option1", "Option2", "Option3"}) {
        QTest::addRow("Tab, %s", option) << option << "Text3" << false;
        QTest::addRow("Shift+Tab, %s", option) << option << "cmdBerechnen" << true;
    }
}

// Entering the group must neither land on a fixed option nor change the choice: for Option3, Tab
// from Text3 has to pass over the first two.
void tst_frmMain::optionenBetreten()
{
    QFETCH(QString, gewaehlt);
    QFETCH(QString, von);
    QFETCH(bool, rueckwaerts);
    const QByteArray option = gewaehlt.toLatin1();
    if (gewaehlt != QStringLiteral("Option1"))
        QTest::mouseClick(element(option), Qt::LeftButton);
    QVERIFY(element<QRadioButton>(option)->isChecked());
    element(von.toLatin1())->setFocus(Qt::OtherFocusReason);
    // Qt takes Tab together with Shift as the step backward, so one key serves both directions.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                    rueckwaerts ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), gewaehlt);
}

void tst_frmMain::feldAuswahlBeimFokus_data()
{
    QTest::addColumn<Qt::FocusReason>("grund");
    // Typed before the program has come back to its event loop, as keys that arrive together.
    QTest::addColumn<bool>("sofort");
    // One row for each way into a field. The last two rows type without waiting, so there the
    // selection must already be in place when the key arrives.
    QTest::newRow("tab") << Qt::TabFocusReason << false;
    QTest::newRow("backtab") << Qt::BacktabFocusReason << false;
    QTest::newRow("program") << Qt::OtherFocusReason << false;
    QTest::newRow("window activation") << Qt::ActiveWindowFocusReason << false;
    QTest::newRow("mouse click") << Qt::MouseFocusReason << false;
    QTest::newRow("tab, typed at once") << Qt::TabFocusReason << true;
    QTest::newRow("shortcut, typed at once") << Qt::ShortcutFocusReason << true;
}

// Entering a field selects its content, so that typing replaces it. The typed 7 is the proof: the
// field is full with five digits, and without a selection it would refuse a sixth and still read
// 12345.
void tst_frmMain::feldAuswahlBeimFokus()
{
    QFETCH(Qt::FocusReason, grund);
    QFETCH(bool, sofort);
    auto *text2 = element<QLineEdit>("Text2");
    text2->setText(QStringLiteral("12345"));
    text2->deselect();
    // The focus must be elsewhere first, or setting it below would be no change and the field
    // would not be entered at all.
    element("cmdBerechnen")->setFocus();
    // The mouse case needs a real press and release: those set the cursor and can undo a selection
    // made on entering, which a mere setFocus() would not show.
    if (grund == Qt::MouseFocusReason)
        // Clicked between two digits, where the cursor would land.
        QTest::mouseClick(text2, Qt::LeftButton, {},
                          QPoint(text2->width() / 4, text2->height() / 2));
    else
        text2->setFocus(grund);
    QCOMPARE(QApplication::focusWidget(), text2);
    // Waiting runs the event loop, which the rows that type at once must not have before the key.
    if (!sofort)
        QTRY_COMPARE(text2->selectedText(), QStringLiteral("12345"));
    QTest::keyClicks(text2, QStringLiteral("7"));
    QCOMPARE(text2->text(), QStringLiteral("7"));
}

void tst_frmMain::enterStartet_data()
{
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<int>("taste");
    // cmdHilfe has no row here, as Enter presses that button itself when it has the focus.
    for (const char *name :
         {"Text1", "Text2", "Text3", "Option1", "Option2", "Option3", "cmdBerechnen"}) {
        QTest::addRow("%s Return", name) << name << int(Qt::Key_Return);
        QTest::addRow("%s keypad Enter", name) << name << int(Qt::Key_Enter);
    }
}

// Enter starts the calculation from each field, from each option and from the button. The click
// returns only when the run is over, so the result can be compared at once.
void tst_frmMain::enterStartet()
{
    QFETCH(QString, fokus);
    QFETCH(int, taste);
    QWidget *ziel = element(qPrintable(fokus));
    ziel->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), ziel);
    // A real keypad sends Enter with this modifier, and code that looks at the modifiers could
    // treat it differently from Return.
    const Qt::KeyboardModifiers tastenfeld =
        taste == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(ziel, Qt::Key(taste), tastenfeld);
    // The count for the starting inputs, digit 1 in 0 to 100: ten times in the units, ten times in
    // the tens and once in 100.
    QCOMPARE(ergebnis(), QStringLiteral("21 Ziffern"));
    QVERIFY(istLeerlauf());
    QCOMPARE(QApplication::focusWidget(), element("cmdBerechnen"));
}

void tst_frmMain::escapeTutNichts_data()
{
    QTest::addColumn<QString>("fokus");
    for (const char *name :
         {"Text1", "Text2", "Text3", "Option1", "Option2", "Option3", "cmdBerechnen", "cmdHilfe"})
        QTest::newRow(name) << name;
}

// Escape must neither close the window nor clear a field, start a run or move the focus, whichever
// control has it.
void tst_frmMain::escapeTutNichts()
{
    QFETCH(QString, fokus);
    QWidget *ziel = element(qPrintable(fokus));
    ziel->setFocus(Qt::TabFocusReason);
    // Differs from the 100 the field starts with, so that a return to the starting values would be
    // noticed.
    element<QLineEdit>("Text2")->setText(QStringLiteral("55"));
    QTest::keyClick(ziel, Qt::Key_Escape);
    QVERIFY(fenster->isVisible());
    QCOMPARE(element<QLineEdit>("Text1")->text(), QStringLiteral("0"));
    QCOMPARE(element<QLineEdit>("Text2")->text(), QStringLiteral("55"));
    QCOMPARE(element<QLineEdit>("Text3")->text(), QStringLiteral("1"));
    // Still empty, so no run was started, not even one that was broken off, as that would leave
    // its message here.
    QCOMPARE(ergebnis(), QString());
    QCOMPARE(QApplication::focusWidget(), ziel);
    QVERIFY(istLeerlauf());
}

// A lower bound above the upper one is refused with a message, and no counting takes place.
void tst_frmMain::abweisungMitMeldung()
{
    // The field takes 1e1 as 10, so the range becomes 50 to 10 and is refused. Read as 1 it would
    // be refused as well, which is why the handler looks at the cleaned text.
    element<QLineEdit>("Text1")->setText(QStringLiteral("50"));
    element<QLineEdit>("Text2")->setText(QStringLiteral("1e1"));
    bool warLeerlauf = false;
    Meldungsbild meldung;
    // Has to be set before the click, which does not return while the message is open. The handler
    // may use the local variables by reference because it runs within that click.
    waechter->erwarten([&](QWidget *modal) {
        meldung = meldungsbild(modal);
        // Only stored here and checked after the click, since a failing check would leave just the
        // handler. It records that the window is idle while the message is still open.
        warLeerlauf = istLeerlauf();
        // The fields were cleaned before the comparison and show what was compared.
        QCOMPARE(element<QLineEdit>("Text2")->text(), QStringLiteral("10"));
    });
    QTest::mouseClick(element("cmdBerechnen"), Qt::LeftButton);
    // Exactly one message, neither none nor a second one after the first.
    QCOMPARE(waechter->behandelte, 1);
    pruefeMeldung(meldung, QStringLiteral("Die 'Höchste Zahl' muss gleich oder grösser als die "
                                          "'Niedrigste Zahl' sein!"));
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(warLeerlauf);
    QCOMPARE(ergebnis(), QStringLiteral("Abgebrochen ..."));
    QCOMPARE(element<ListenAnzeige>("Label6")->text(), QString());
    auto *balken = element<FortschrittsBalken>("ProgressBar1");
    // Nothing was counted, so the bar stands at 0 of its full range.
    QCOMPARE(balken->maxWert(), 100000.0f);
    QCOMPARE(balken->wert(), 0.0f);
    QVERIFY(istLeerlauf());
}

// The bar's value at which the click on Abbrechen comes. A value of -1 is passed from the outset,
// so the action comes at the first chance. Option3 has no row because that mode cannot be
// cancelled.
void tst_frmMain::abbruch_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<float>("beiWert");
    QTest::newRow("langsam at the first pump") << "Option1" << -1.0f;
    QTest::newRow("langsam midway") << "Option1" << 500.0f;
    QTest::newRow("schnell at the first pump") << "Option2" << -1.0f;
    QTest::newRow("schnell midway") << "Option2" << 500.0f;
}

// Cancels a run that covers the whole range, long enough for the click to come in the middle of
// it.
void tst_frmMain::abbruch()
{
    QFETCH(QString, option);
    QFETCH(float, beiWert);
    element<QRadioButton>(qPrintable(option))->setChecked(true);
    element<QLineEdit>("Text2")->setText(QStringLiteral("99999"));
    auto *balken = element<FortschrittsBalken>("ProgressBar1");

    // The timer fires from the run's event pump, where a user's click would land.
    float gesehen = -2;
    BeiBalkenstand klicker(balken, beiWert, [&] {
        gesehen = balken->wert();
        QTest::mouseClick(element("cmdAbbrechen"), Qt::LeftButton);
    });
    // Must come before the click on Berechnen: that click returns only after the run, when there
    // would be nothing left to cancel.
    klicker.start();
    QTest::mouseClick(element("cmdBerechnen"), Qt::LeftButton);

    QCOMPARE(ergebnis(), QStringLiteral("Abgebrochen ..."));
    QVERIFY(istLeerlauf());
    QCOMPARE(QApplication::focusWidget(), element("cmdBerechnen"));
    // The number being examined is finished; the bar stays where it stood.
    QVERIFY(gesehen >= 0 || beiWert < 0);
    // At the first pump just the number 0 has been dealt with, so the bar stands at 0. Midway it
    // must equal the value read when the click was made, which shows that no further number was
    // started.
    QCOMPARE(balken->wert(), beiWert < 0 ? 0.0f : gesehen);
    QVERIFY(balken->wert() < balken->maxWert());

    // The list label keeps what it showed: in the slow run the head of the list so far.
    const QString label6 = element<ListenAnzeige>("Label6")->text();
    // The run starts at 0, so the bar's value is also the last number examined. Stopped at 500,
    // for example, the expected text is the list for 0 to 500, cut to the 300 characters the label
    // shows.
    if (option == QLatin1String("Option1"))
        QCOMPARE(label6, orakel::liste(0, int(balken->wert()), 1).left(300));
    else
        QVERIFY(label6.contains(QStringLiteral("schnellen Berechnung")));
}

// A request to close that comes during a run is refused, and the run goes on undisturbed.
void tst_frmMain::schliessenWaehrendLauf()
{
    // Far beyond the 100 at which the request comes, so that most of the run still lies ahead when
    // it is refused.
    element<QLineEdit>("Text2")->setText(QStringLiteral("3000"));
    auto *balken = element<FortschrittsBalken>("ProgressBar1");
    int versuche = 0;
    bool geschlossen = false;
    BeiBalkenstand schliesser(balken, 100, [&] {
        ++versuche;
        // close() gives false when the window refuses; the answer is kept for the check after the
        // run.
        geschlossen = fenster->close();
    });
    schliesser.start();
    QTest::mouseClick(element("cmdBerechnen"), Qt::LeftButton);

    QCOMPARE(versuche, 1);
    QVERIFY(!geschlossen);
    QVERIFY(fenster->isVisible());
    // The run went on to its end, and the refused request is not remembered.
    QCOMPARE(ergebnis(), orakel::ergebnisText(orakel::ziffernZaehlen(0, 3000, 1)));
    QVERIFY(fenster->isVisible());
    // The same request is granted now that the window is idle, so the refusal depended on the run
    // alone.
    QVERIFY(fenster->close());
    QVERIFY(!fenster->isVisible());
}

// With no run in progress, closing takes effect at once and lets the program end.
void tst_frmMain::schliessenImLeerlauf()
{
    QVERIFY(fenster->close());
    QVERIFY(!fenster->isVisible());
    // The program's event loop ends when its last window that quits on closing is closed.
    QVERIFY(fenster->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
}

// Pasted text obeys the fields' length limits like typed text: of fifteen digits Text1 keeps five
// and Text3 one. Text1 can hold the first five only if its old 0 was replaced, not added to.
void tst_frmMain::einfuegenWirdGekuerzt()
{
    auto *text1 = element<QLineEdit>("Text1");
    auto *text3 = element<QLineEdit>("Text3");
    QGuiApplication::clipboard()->setText(QStringLiteral("123456789012345"));
    text1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(text1, Qt::Key_V, Qt::ControlModifier);
    text3->setFocus(Qt::TabFocusReason);
    QTest::keyClick(text3, Qt::Key_V, Qt::ControlModifier);
    // Where the clipboard keeps nothing, the two pastes above had nothing to insert, so this has
    // to come before the fields are compared.
    KARDOLIN_VORAUSSETZUNG(!QGuiApplication::clipboard()->text().isEmpty(),
                           "this platform has no clipboard");
    QCOMPARE(text1->text(), QStringLiteral("12345"));
    QCOMPARE(text3->text(), QStringLiteral("1"));
}

void tst_frmMain::unsinnigeEingaben()
{
    // Whatever is typed, Berechnen leaves the window idle with the fields cleaned up.
    auto *text1 = element<QLineEdit>("Text1");
    auto *text2 = element<QLineEdit>("Text2");
    auto *text3 = element<QLineEdit>("Text3");
    // The rows run one after another in the same window, so each also starts from what the one
    // before left in the labels.
    const struct {
        const char *von, *bis, *ziffer, *label5;
    } faelle[] = {{"-3.7", "x", "-", "Abgebrochen ..."},
                  {"", "1e9", "ä", "38890 Ziffern"},
                  {"  7", "7.9", "7", "1 Ziffer"}};
    for (const auto &fall : faelle) {
        text1->setText(QString::fromUtf8(fall.von));
        text2->setText(QString::fromUtf8(fall.bis));
        text3->setText(QString::fromUtf8(fall.ziffer));
        // Only the refused row brings a message. It must be announced before the click, and its
        // content is of no interest here; abweisungMitMeldung() covers that.
        if (QByteArray(fall.label5).startsWith("Abgebrochen"))
            waechter->erwarten([](QWidget *) {});
        QTest::mouseClick(element("cmdBerechnen"), Qt::LeftButton);
        QCOMPARE(ergebnis(), QString::fromUtf8(fall.label5));
        QVERIFY(istLeerlauf());
    }
    // Only the last row is checked here: the spaces before the 7 and the fraction after it are
    // gone from the fields.
    QCOMPARE(text1->text(), QStringLiteral("7"));
    QCOMPARE(text2->text(), QStringLiteral("7"));
}

void tst_frmMain::tastenWaehrendLauf_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("taste");
    // Started from a field with Enter, or from the button; then a stray key while it runs.
    for (const char *start : {"Text1", "cmdBerechnen"})
        for (const auto &[name, taste] :
             {std::pair{"Return", Qt::Key_Return}, std::pair{"Space", Qt::Key_Space},
              std::pair{"Enter", Qt::Key_Enter}})
            QTest::addRow("%s, then %s", start, name) << start << int(taste);
}

// Return, Enter or Space pressed during a run must not reach a button that would cancel it or
// start another.
void tst_frmMain::tastenWaehrendLauf()
{
    QFETCH(QString, start);
    QFETCH(int, taste);
    element<QLineEdit>("Text2")->setText(QStringLiteral("2000"));
    auto *balken = element<FortschrittsBalken>("ProgressBar1");

    QList<QWidget *> fokusse;
    // Serves only as the connection's context. It is declared after the list, so it goes first,
    // and the connection with it, before the list the lambda writes to is gone.
    QObject beobachter;
    // Notes each new focus widget, with null when no widget has the focus.
    connect(qApp, &QApplication::focusChanged, &beobachter,
            [&](QWidget *, QWidget *neu) { fokusse << neu; });
    // The timer fires from the run's event pump, where the user's key would arrive: at the
    // widget with the focus, or at the window when none has it.
    int beimStart = -1;
    BeiBalkenstand taster(balken, 100, [&] {
        // The number of focus changes from the start of the run up to this moment, taken before
        // the keys can cause one.
        beimStart = int(fokusse.size());
        QWidget *ziel = QApplication::focusWidget() ? QApplication::focusWidget() : fenster.get();
        QTest::keyClick(ziel, Qt::Key(taste));
        QTest::keyClick(ziel, Qt::Key(taste));
    });
    taster.start();
    QWidget *starter = element(qPrintable(start));
    starter->setFocus(Qt::TabFocusReason);
    // Drops the change made by setFocus() just above, so that the list holds only what the run
    // itself causes.
    fokusse.clear();
    // Space presses a button but would only be text in a field, hence Return for the field.
    if (start == QLatin1String("cmdBerechnen"))
        QTest::keyClick(starter, Qt::Key_Space);
    else
        QTest::keyClick(starter, Qt::Key_Return);

    // The run was neither cancelled nor started again, and the focus moved at most once when it
    // started (off the control that was disabled), then not until the end.
    QCOMPARE(ergebnis(), orakel::ergebnisText(orakel::ziffernZaehlen(0, 2000, 1)));
    // Still -1 if the action never ran, in which case the checks around it would say nothing about
    // the keys.
    QVERIFY(beimStart >= 0);
    QVERIFY2(beimStart <= 1, qPrintable(QString::number(beimStart)));
    // One change is allowed after the keys, the return to cmdBerechnen at the end. If the focus
    // moved once at the start, the list has two entries; if it did not, one.
    QCOMPARE(fokusse.size(), beimStart + 1);
    QCOMPARE(fokusse.last(), element("cmdBerechnen"));
    QVERIFY(istLeerlauf());
}

void tst_frmMain::abbrechenPerTastatur()
{
    // A keyboard user reaches "Abbrechen" with Tab during a run and presses it with Space.
    element<QLineEdit>("Text2")->setText(QStringLiteral("99999"));
    auto *balken = element<FortschrittsBalken>("ProgressBar1");
    // Taken down during the run and compared after it. It stays empty if the action never ran, so
    // the comparison then fails.
    QString fokusNachTab;
    BeiBalkenstand taster(balken, 100, [&] {
        QWidget *ziel = QApplication::focusWidget() ? QApplication::focusWidget() : fenster.get();
        QTest::keyClick(ziel, Qt::Key_Tab);
        fokusNachTab =
            QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        // Goes to whatever the Tab reached, not to Abbrechen by name, so the run ends here only if
        // the Tab really led there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    });
    taster.start();
    QTest::keyClick(element("Text1"), Qt::Key_Return);
    QCOMPARE(fokusNachTab, QStringLiteral("cmdAbbrechen"));
    QCOMPARE(ergebnis(), QStringLiteral("Abgebrochen ..."));
    QCOMPARE(QApplication::focusWidget(), element("cmdBerechnen"));
}

// Berechnen stays the default button wherever the focus goes, except on another push button, and
// regains that place afterwards, also after a run.
void tst_frmMain::berechnenBleibtStandard()
{
    auto *berechnen = element<QPushButton>("cmdBerechnen");
    QStringList verlauf;
    const auto schritt = [&](const char *wohin) {
        element(wohin)->setFocus(Qt::TabFocusReason);
        // Writes the place and the state as one word, such as "Text2:1", so that one comparison at
        // the end shows the whole course.
        verlauf << QStringLiteral("%1:%2").arg(QLatin1String(wohin)).arg(berechnen->isDefault());
    };
    schritt("cmdBerechnen");
    schritt("Text2");
    schritt("cmdHilfe");
    schritt("Option1");
    // A run disables controls and moves the focus about, either of which could cost the button its
    // default mark.
    QTest::keyClick(element("Text1"), Qt::Key_Return);
    verlauf << QStringLiteral("after a run:%1").arg(berechnen->isDefault());
    schritt("Text3");
    // Another push button with the focus is the one Enter presses, and looks it.
    QCOMPARE(verlauf, (QStringList{"cmdBerechnen:1", "Text2:1", "cmdHilfe:0", "Option1:1",
                                   "after a run:1", "Text3:1"}));
}

// The menu a right-click on ziel opens, or none.
QMenu *tst_frmMain::kontextmenue(QWidget *ziel)
{
    // The event carries the place twice, in the widget's own coordinates and in those of the
    // screen, where the menu opens.
    const QPoint ort = ziel->rect().center();
    QContextMenuEvent klick(QContextMenuEvent::Mouse, ort, ziel->mapToGlobal(ort));
    // Sent directly because mouseClick() on a widget brings only press and release, not the
    // request for a menu. The call must return with the menu still open, so a menu that waits for
    // its choice inside the handler would hang the test here.
    QApplication::sendEvent(ziel, &klick);
    // Gives null both when nothing is open and when the open popup is not a menu.
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

void tst_frmMain::qtWorteDeutsch_data()
{
    QTest::addColumn<QString>("feld");
    for (const char *feld : {"Text1", "Text2", "Text3"})
        QTest::newRow(feld) << QString::fromLatin1(feld);
}

void tst_frmMain::qtWorteDeutsch()
{
    // Qt's own menu of a text field, in the program's language: entries and key names.
    QFETCH(QString, feld);
    QMenu *menue = kontextmenue(element(qPrintable(feld)));
    QVERIFY(menue);
    QStringList eintraege;
    // The texts are copied while the menu is open. A shortcut stands after a tab in the text, and
    // the & that marks an access key is removed, since it could stand anywhere in a word.
    for (const QAction *aktion : menue->actions())
        if (!aktion->isSeparator())
            eintraege << aktion->text().remove(QLatin1Char('&'));
    // Closed before the checks, because a failing one leaves the function and would otherwise
    // leave the menu open.
    menue->close();
    const QString alle = eintraege.join(QLatin1Char('|'));
    QVERIFY2(alle.contains(QStringLiteral("Kopieren\tStrg+C")), qPrintable(alle));
    QVERIFY2(alle.contains(QStringLiteral("Einfügen\tStrg+V")), qPrintable(alle));
    QVERIFY2(alle.contains(QStringLiteral("Alles auswählen")), qPrintable(alle));
    QVERIFY2(!alle.contains(QStringLiteral("Copy")), qPrintable(alle));
}

// Letters, a digit and a capital with Shift. The first row uses the initials of the three buttons.
void tst_frmMain::altBuchstabeTipptNicht_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("tasten");
    QTest::newRow("Alt+B, Alt+A, Alt+H in Text2") << "Text2"
                                                  << "bah";
    QTest::newRow("Alt+1 in Text1") << "Text1"
                                    << "1";
    QTest::newRow("Alt+Shift+Z in Text3") << "Text3"
                                          << "Z";
}

// Keys pressed with Alt must leave a field's text as it is.
void tst_frmMain::altBuchstabeTipptNicht()
{
    QFETCH(QString, feld);
    QFETCH(QString, tasten);
    auto *eingabe = element<QLineEdit>(qPrintable(feld));
    eingabe->setFocus();
    QTRY_VERIFY(eingabe->hasFocus());
    QTest::keyClick(eingabe, Qt::Key_7);
    QCOMPARE(eingabe->text(), QStringLiteral("7"));
    // Selected, as a field is when entered: a typed key would replace it.
    eingabe->selectAll();
    // Each character is one key press with Alt; a capital such as Z also gets Shift, as on a real
    // keyboard.
    for (const QChar zeichen : tasten) {
        const Qt::KeyboardModifiers mods =
            zeichen.isUpper() ? Qt::AltModifier | Qt::ShiftModifier : Qt::AltModifier;
        QTest::keyClick(eingabe, zeichen.toLatin1(), mods);
    }
    QCOMPARE(eingabe->text(), QStringLiteral("7"));
    // Without Alt the field still takes what is typed.
    QTest::keyClick(eingabe, Qt::Key_8);
    // An 8 alone and not 78: the Alt keys left the 7 selected, so the next digit typed replaces
    // it.
    QCOMPARE(eingabe->text(), QStringLiteral("8"));
}

void tst_frmMain::antwortKopieren_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("anzeige");
    QTest::addColumn<QString>("erwartet");
    // The notes begin with a line break, which belongs to the label's text and must be copied with
    // it.
    const QString schnell =
        QStringLiteral("\r\nBei der schnellen Berechnung werden hier keine Zahlen angezeigt!");
    const QString sehrSchnell =
        QStringLiteral("\r\nBei der sehr schnellen Berechnung werden hier keine Zahlen angezeigt "
                       "und ein Abbruch der Berechnung ist nicht möglich!");
    QTest::newRow("langsam, Ergebnis") << "Option1"
                                       << "Label5" << orakel::ergebnisText(21);
    // The complete list for 0 to 100, without the cut to 300 characters that abbruch() expects of
    // the label: the copy is not limited to what is on show.
    QTest::newRow("langsam, Liste") << "Option1"
                                    << "Label6" << orakel::liste(0, 100, 1);
    QTest::newRow("schnell, Liste") << "Option2"
                                    << "Label6" << schnell;
    QTest::newRow("sehr schnell, Liste") << "Option3"
                                         << "Label6" << sehrSchnell;
}

// After a finished run, the menu of the result or the list offers one entry, and that entry puts
// the text on the clipboard.
void tst_frmMain::antwortKopieren()
{
    QFETCH(QString, option);
    QFETCH(QString, anzeige);
    QFETCH(QString, erwartet);
    element<QRadioButton>(qPrintable(option))->setChecked(true);
    // A known text beforehand, so that a menu entry that copies nothing cannot pass on an earlier
    // row's clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    QTest::mouseClick(element("cmdBerechnen"), Qt::LeftButton);
    QVERIFY(istLeerlauf());

    QMenu *menue = kontextmenue(element(qPrintable(anzeige)));
    QVERIFY(menue);
    QCOMPARE(menue->actions().size(), 1);
    QCOMPARE(menue->actions().constFirst()->text(), QStringLiteral("&Kopieren"));
    // K is the access key of the only entry, marked by the & in its text.
    QTest::keyClick(menue, Qt::Key_K);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QGuiApplication::clipboard()->text(), erwartet);
    // The menu took nothing from the window: the focus is where the run left it.
    QCOMPARE(QApplication::focusWidget(), element("cmdBerechnen"));
}

// While a run is going on, neither display offers its copy menu.
void tst_frmMain::keinKopierenWaehrendLauf()
{
    element<QLineEdit>("Text2")->setText(QStringLiteral("99999"));
    auto *balken = element<FortschrittsBalken>("ProgressBar1");
    bool geprueft = false;
    // Null is both the expected answer and the starting value, so geprueft has to tell an unopened
    // menu from a question never asked.
    QMenu *waehrendLauf[2] = {};
    BeiBalkenstand pruefer(balken, 100, [&] {
        waehrendLauf[0] = kontextmenue(element("Label5"));
        waehrendLauf[1] = kontextmenue(element("Label6"));
        geprueft = true;
        // Ends the run, which would otherwise go on through the whole range.
        QTest::mouseClick(element("cmdAbbrechen"), Qt::LeftButton);
    });
    pruefer.start();
    QTest::mouseClick(element("cmdBerechnen"), Qt::LeftButton);
    QVERIFY(geprueft);
    QCOMPARE(waehrendLauf[0], nullptr);
    QCOMPARE(waehrendLauf[1], nullptr);
    // After the run it is offered again.
    QMenu *danach = kontextmenue(element("Label6"));
    QVERIFY(danach);
    danach->close();
}

namespace
{

// The menu that is open, or none.
QMenu *offenesMenue()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// The entries without separators. Unlike in qtWorteDeutsch(), the & is kept, so that the
// comparisons cover the access keys too.
QStringList eintraege(const QMenu *menue)
{
    QStringList texte;
    for (const QAction *aktion : menue->actions())
        if (!aktion->isSeparator())
            texte << aktion->text();
    return texte;
}

} // namespace

// Both usual keys for a context menu, from four places of focus, for both displays: sixteen rows.
// The window's own name stands for the focus lying on the window and on none of its controls.
void tst_frmMain::kopierenPerTastatur_data()
{
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("mods");
    QTest::addColumn<QString>("anzeige");
    for (const char *fokus : {"cmdBerechnen", "Option2", "cmdHilfe", "frmMain"})
        for (const char *anzeige : {"Label5", "Label6"}) {
            QTest::addRow("menu key on %s, %s", fokus, anzeige)
                << fokus << int(Qt::Key_Menu) << int(Qt::NoModifier) << anzeige;
            QTest::addRow("Shift+F10 on %s, %s", fokus, anzeige)
                << fokus << int(Qt::Key_F10) << int(Qt::ShiftModifier) << anzeige;
        }
}

// The keyboard opens one menu for both displays, and each entry must copy the same as the mouse's
// menu on that display.
void tst_frmMain::kopierenPerTastatur()
{
    QFETCH(QString, fokus);
    QFETCH(int, taste);
    QFETCH(int, mods);
    QFETCH(QString, anzeige);
    QTest::mouseClick(element("cmdBerechnen"), Qt::LeftButton);
    QVERIFY(istLeerlauf());
    QClipboard *ablage = QGuiApplication::clipboard();
    ablage->setText(QStringLiteral("vorher"));
    // Checked right after writing, since everything below compares what is on the clipboard.
    KARDOLIN_VORAUSSETZUNG(ablage->text() == QLatin1String("vorher"),
                           "this platform has no clipboard");

    // What the mouse's menu copies, to compare with.
    QMenu *maus = kontextmenue(element(qPrintable(anzeige)));
    QVERIFY(maus);
    QTest::keyClick(maus, Qt::Key_K);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    const QString erwartet = ablage->text();
    // Fixes the mouse's copy against the oracle first, or two equally wrong copies would agree
    // with each other.
    QCOMPARE(erwartet, anzeige == QLatin1String("Label5") ? orakel::ergebnisText(21)
                                                          : orakel::liste(0, 100, 1));
    // Overwritten again, so that the text compared at the end can only come from the keyboard's
    // menu.
    ablage->setText(QStringLiteral("vorher"));

    // The window is not one of its own controls, so its name needs a case of its own.
    QWidget *ziel = fokus == fenster->objectName() ? fenster.get() : element(qPrintable(fokus));
    ziel->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), ziel);
    QTest::keyClick(ziel, Qt::Key(taste), Qt::KeyboardModifiers(mods));
    QMenu *menue = offenesMenue();
    QVERIFY(menue);
    QCOMPARE(eintraege(menue),
             (QStringList{"&Ergebnis kopieren", QStringLiteral("&Gezählte Ziffern kopieren")}));
    // The first entry is already marked, so Return alone copies the result, and one step down
    // leads to the list.
    QCOMPARE(menue->activeAction(), menue->actions().constFirst());
    // Below the result, wherever the mouse pointer is.
    const QWidget *label5 = element("Label5");
    QCOMPARE(menue->pos(), label5->mapToGlobal(label5->rect().bottomLeft()));

    if (anzeige == QLatin1String("Label6"))
        QTest::keyClick(menue, Qt::Key_Down);
    QTest::keyClick(menue, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(ablage->text(), erwartet);
    // Closing the menu gives the focus back to where the key was pressed.
    QCOMPARE(QApplication::focusWidget(), ziel);
}

void tst_frmMain::menueTasteImFeld_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("mods");
    for (const char *feld : {"Text1", "Text2", "Text3"}) {
        QTest::addRow("menu key in %s", feld) << feld << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::addRow("Shift+F10 in %s", feld)
            << feld << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
}

// In a field the menu key belongs to the field, not to the window's copy menu.
void tst_frmMain::menueTasteImFeld()
{
    // A field keeps its own menu, with Qt's entries for its text.
    QFETCH(QString, feld);
    QFETCH(int, taste);
    QFETCH(int, mods);
    QWidget *ziel = element(qPrintable(feld));
    ziel->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), ziel);
    QTest::keyClick(ziel, Qt::Key(taste), Qt::KeyboardModifiers(mods));
    QMenu *menue = offenesMenue();
    QVERIFY(menue);
    const QString alle = eintraege(menue).join(u'|');
    // Asked before closing, so that nothing is read from the menu afterwards. The parent tells
    // whose menu it is: the field's own has the field as its parent.
    QWidget *eltern = menue->parentWidget();
    menue->close();
    QCOMPARE(eltern, ziel);
    QVERIFY2(alle.contains(QStringLiteral("Alles auswählen")), qPrintable(alle));
    // The word appears in the window's copy menu, so finding it here would mean that the wrong
    // menu had opened.
    QVERIFY2(!alle.contains(QStringLiteral("Ergebnis")), qPrintable(alle));
}

void tst_frmMain::menueInProgrammschrift_data()
{
    // One menu made by Qt and one made by the program. The second opens without a run beforehand,
    // as the copy menu is not tied to a result being there.
    QTest::addColumn<QString>("von");
    QTest::newRow("field's menu") << "Text1";
    QTest::newRow("copy menu") << "cmdBerechnen";
}

void tst_frmMain::menueInProgrammschrift()
{
    // Menus and tooltips are windows of their own: they take the application's face, which must
    // be the windows' one.
    QFETCH(QString, von);
    QWidget *ziel = element(qPrintable(von));
    ziel->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ziel, Qt::Key_Menu);
    QMenu *menue = offenesMenue();
    QVERIFY(menue);
    // Copied out before the menu is closed, like the other menus' texts in these tests.
    const QString familie = menue->font().family();
    menue->close();
    QCOMPARE(familie, fenster->font().family());
    QCOMPARE(QToolTip::font().family(), fenster->font().family());
}

void tst_frmMain::keinTastaturmenueWaehrendLauf()
{
    element<QLineEdit>("Text2")->setText(QStringLiteral("99999"));
    auto *balken = element<FortschrittsBalken>("ProgressBar1");
    // Collects the entries of any menu that opens, so a failure names it instead of just reporting
    // that there was one.
    QStringList geoeffnet;
    BeiBalkenstand taster(balken, 100, [&] {
        // At the widget with the focus, or at the window when none has it, as a key arrives.
        QWidget *ziel = QApplication::focusWidget() ? QApplication::focusWidget() : fenster.get();
        for (const auto &[taste, mods] :
             {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
            QTest::keyClick(ziel, taste, mods);
            // Closed at once, or the open menu would take the next key and the click on Abbrechen.
            if (QMenu *menue = offenesMenue()) {
                geoeffnet << eintraege(menue).join(u'|');
                menue->close();
            }
        }
        QTest::mouseClick(element("cmdAbbrechen"), Qt::LeftButton);
    });
    taster.start();
    QTest::mouseClick(element("cmdBerechnen"), Qt::LeftButton);
    // Only the click at the end of the action brings this text, so it also proves that the keys
    // were tried. The empty list below would not show that by itself.
    QCOMPARE(ergebnis(), QStringLiteral("Abgebrochen ..."));
    QCOMPARE(geoeffnet, QStringList());
    // After the run it is offered again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
    QMenu *danach = offenesMenue();
    QVERIFY(danach);
    danach->close();
}

void tst_frmMain::rechtsklickSonstOhneMenue_data()
{
    QTest::addColumn<QString>("ziel");
    for (const char *ziel : {"cmdBerechnen", "Option2", "frmMain"})
        QTest::newRow(ziel) << ziel;
}

void tst_frmMain::rechtsklickSonstOhneMenue()
{
    // The keyboard's menu is not the mouse's: a right-click beside the result and the list offers
    // nothing, as before.
    QFETCH(QString, ziel);
    QTest::mouseClick(element("cmdBerechnen"), Qt::LeftButton);
    QVERIFY(istLeerlauf());
    // A menu that opens after all is closed before the comparison, which needs only the pointer
    // and does not touch the menu.
    QMenu *menue =
        kontextmenue(ziel == fenster->objectName() ? fenster.get() : element(qPrintable(ziel)));
    if (menue)
        menue->close();
    QCOMPARE(menue, nullptr);
}

// What a window manager may do to a window that its size hints say is fixed: resize it, maximise
// it, make it fill the screen. The window comes back to its own size and state.
void tst_frmMain::festeGroesse_data()
{
    QTest::addColumn<bool>("info");
    QTest::addColumn<Qt::WindowState>("zustand");
    for (const bool info : {false, true}) {
        const char *name = info ? "frmAbout" : "frmMain";
        QTest::addRow("%s resized", name) << info << Qt::WindowNoState;
        QTest::addRow("%s maximised", name) << info << Qt::WindowMaximized;
        QTest::addRow("%s full screen", name) << info << Qt::WindowFullScreen;
    }
}

// Puts one request to the window and waits until size and state are back. The same steps serve
// both windows, so the information window is held to the same rule.
void tst_frmMain::festeGroesse()
{
    QFETCH(bool, info);
    QFETCH(Qt::WindowState, zustand);
    // Has the main window as its parent but is owned here: it is destroyed at the end of this
    // function, which also takes it off the parent's list, before cleanup() destroys the main
    // window.
    std::unique_ptr<frmAbout> about;
    QWidget *ziel = fenster.get();
    if (info) {
        about = std::make_unique<frmAbout>(fenster.get());
        QVERIFY(zeigenUndAktivieren(about.get()));
        ziel = about.get();
    }
    const QSize fest = ziel->size();
    QCOMPARE(ziel->maximumSize(), fest);

    // Asked of the window system's side of the window, as a window manager's request arrives.
    QWindow *seite = ziel->windowHandle();
    QVERIFY(seite);
    if (zustand == Qt::WindowNoState)
        seite->resize(fest + QSize(563, 378));
    else
        seite->setWindowStates(zustand);
    // The window answers the request through events, so its return may take a few turns of the
    // event loop.
    QTRY_COMPARE(seite->windowStates(), Qt::WindowNoState);
    QTRY_COMPARE(seite->size(), fest);
    // The widget keeps its own record of state and size; both must agree with the window system's
    // side, or later layout would work with wrong values.
    QCOMPARE(ziel->windowState(), Qt::WindowNoState);
    QCOMPARE(ziel->size(), fest);
}

// Supplies main() with the application object that widgets need. Since the class is declared in a
// source file, the code moc generates for it has to be included at the end.
QTEST_MAIN(tst_frmMain)
#include "tst_frmmain.moc"
