// A seeded monkey over the real windows: random typing, pasting, options, starts by click and by
// Enter, cancels and close requests in the middle of runs, Escape, Tab and the About dialog. After
// every step the window must be idle, unblocked, shown, and showing the right result.
//
// KARDOLIN_SEED replays a seed; KARDOLIN_STEPS sets the number of steps.

#include "fensterpruefung.h"
#include "fortschrittsbalken.h"
#include "frmmain.h"
#include "listenanzeige.h"
#include "orakel.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>
#include <random>

namespace
{

// Types text key by key; unlike QTest::keyClicks it takes letters beyond ASCII.
void tippen(QWidget *feld, const QString &text)
{
    // Qt's key codes for letters are the upper-case code points, so "x" is sent as Key_X while the
    // text keeps its own case.
    for (const QChar zeichen : text)
        QTest::sendKeyEvent(QTest::Click, feld, Qt::Key(zeichen.toUpper().unicode()),
                            QString(zeichen), Qt::NoModifier);
}

// The handler that was installed before; ohneFensterhinweis passes on to it whatever it does not
// drop.
QtMessageHandler weiter = nullptr;

// The offscreen platform says this for every message box it shows; thousands of them would hide
// the test's own report behind QtTest's limit on warnings.
void ohneFensterhinweis(QtMsgType typ, const QMessageLogContext &ort, const QString &text)
{
    if (!text.contains(QLatin1String("does not support propagateSizeHints")))
        weiter(typ, ort, text);
}

} // namespace

// affe() draws one action per step, starten() carries out and judges a run, and pruefeLeerlauf()
// checks the state every step must leave behind. They share one generator, so an added or removed
// draw changes all that follows for a given seed.
class tst_Affe : public QObject, private MitSteuerelementen
{
    Q_OBJECT
private slots:
    void initTestCase() { weiter = qInstallMessageHandler(ohneFensterhinweis); }
    void cleanupTestCase() { qInstallMessageHandler(weiter); }
    void affe();

private:
    QWidget *fensterUnterTest() const override { return fenster.get(); }
    // A number from 0 to n - 1; n must be positive. The standard fixes the output of mt19937 but
    // not that of its distributions, so plain modulo keeps a seed's numbers the same across C++
    // libraries.
    int zufall(int n) { return int(generator() % std::uint32_t(n)); }
    QString zufallsText();
    void neuesFenster();
    void starten();
    void pruefeLeerlauf(const char *schritt);

    std::mt19937 generator;
    std::unique_ptr<frmMain> fenster;
    std::unique_ptr<DialogWaechter> waechter;
    // Outcome name to number of occurrences, for the report at the end.
    QMap<QString, int> gezaehlt;
};

// Text for a number field, from empty and garbled to plain. Draws 5 to 7 have no case of their
// own, so three in eight are plain whole numbers.
QString tst_Affe::zufallsText()
{
    static const QString zeichen = QStringLiteral("0123456789+-.,eE xä");
    switch (zufall(8)) {
    case 0:
        return QString();
    case 1: {
        QString text;
        for (int k = zufall(9); k > 0; --k)
            text += zeichen[zufall(int(zeichen.size()))];
        return text;
    }
    case 2:
        // Fractions with either sign: "-12.7" is floored to -13 and then shown as 13.
        return QStringLiteral("%1.%2").arg(zufall(3000) * (zufall(2) ? -1 : 1)).arg(zufall(10));
    case 3:
        // Exponent notation up to "9e6", which lies above the highest number and is cut to 99999.
        return QStringLiteral("%1e%2").arg(zufall(10)).arg(zufall(7));
    case 4:
        return QStringLiteral(" %1").arg(zufall(500));
    default:
        // Three in four of these stay below 3000; the rest reach up to 99999.
        return QString::number(zufall(zufall(4) ? 3000 : 100000));
    }
}

void tst_Affe::neuesFenster()
{
    fenster = std::make_unique<frmMain>();
    QVERIFY(zeigenUndAktivieren(fenster.get()));
}

// Holds after every kind of step. A failed check returns from here only, so affe() asks for the
// failure itself.
void tst_Affe::pruefeLeerlauf(const char *schritt)
{
    const QString falsch = nichtImLeerlauf(fenster.get());
    QVERIFY2(
        falsch.isEmpty(),
        qPrintable(QStringLiteral("%1 not idle after %2").arg(falsch, QLatin1String(schritt))));
    QVERIFY2(!QApplication::activeModalWidget(), schritt);
    QVERIFY2(fenster->isVisible(), schritt);
    QVERIFY2(waechter->unerwartete.isEmpty(), qPrintable(waechter->unerwartete.join(", ")));
    QVERIFY(element<QLineEdit>("Text1")->text().size() <= 5);
    QVERIFY(element<QLineEdit>("Text2")->text().size() <= 5);
    QVERIFY(element<QLineEdit>("Text3")->text().size() <= 1);
}

// Works out the expected result from the field texts before starting, arms one disturbance, starts
// the run and compares. The window's own fields are rewritten by the start, so the expectation
// must be taken first.
void tst_Affe::starten()
{
    auto *text1 = element<QLineEdit>("Text1");
    auto *text2 = element<QLineEdit>("Text2");
    auto *text3 = element<QLineEdit>("Text3");
    const char *optionen[] = {"Option1", "Option2", "Option3"};
    int option = 0;
    for (int k = 0; k < 3; ++k)
        if (element<QRadioButton>(optionen[k])->isChecked())
            option = k;

    // Ranges stay small, but for the run that takes no time at all.
    const QString von = orakel::zahlFeld(text1->text());
    // With 100 to 50000 the upper end is redrawn between 100 and 3099. The third option is exempt.
    if (option != 2 && orakel::zahlFeld(text2->text()).toInt() - von.toInt() > 3000)
        text2->setText(QString::number(von.toInt() + zufall(3000)));
    // Read only now, as the line above may have replaced the text.
    const QString bis = orakel::zahlFeld(text2->text());
    const QString ziffer = orakel::zifferFeld(text3->text());
    // Equal ends are a valid range of one number; only a reversed range is turned down. Its
    // message is modal, so the watchdog must be told before the start.
    const bool abgewiesen = von.toInt() > bis.toInt();
    if (abgewiesen)
        waechter->erwarten([](QWidget *modal) { QVERIFY(qobject_cast<QMessageBox *>(modal)); });

    // Things a user may do while the run goes on, delivered by the run's event pump.
    auto *balken = element<FortschrittsBalken>("ProgressBar1");
    // The threshold can lie past the end: for 100 to 200 the bar stops at 201, and a threshold of
    // 3000 leaves the run undisturbed.
    const float schwelle = float(von.toInt() + zufall(3200));
    const int stoerung = zufall(6);
    bool abgebrochen = false;
    QTimer stoerer;
    stoerer.setInterval(0);
    connect(&stoerer, &QTimer::timeout, this, [&] {
        // While "Berechnen" is enabled no run is going on, and the bar may still hold the value of
        // the previous one.
        if (element("cmdBerechnen")->isEnabled() || balken->wert() < schwelle)
            return;
        // Stopped before acting, so that a run gets one disturbance even if the action itself
        // processes events.
        stoerer.stop();
        switch (stoerung) {
        case 0:
        case 1:
            // Noted before the click, which may change the button. A click on a disabled button
            // does nothing, and the run must then finish normally.
            abgebrochen = element("cmdAbbrechen")->isEnabled();
            QTest::mouseClick(element("cmdAbbrechen"), Qt::LeftButton);
            break;
        case 2:
            // A run refuses to be closed. This and the cases below must leave the result as if
            // nothing had happened.
            QVERIFY(!fenster->close());
            break;
        case 3:
            QTest::keyClick(fenster.get(), Qt::Key_Escape);
            break;
        case 4:
            QTest::mouseClick(element("cmdBerechnen"), Qt::LeftButton);
            break;
        default:
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                        : fenster.get(),
                            Qt::Key_Tab);
        }
    });
    stoerer.start();

    // The run takes place inside the click or key press, so its result can be checked as soon as
    // that returns.
    if (zufall(2)) {
        QTest::mouseClick(element("cmdBerechnen"), Qt::LeftButton);
    } else {
        QWidget *ziel = element(zufall(2) ? "Text2" : optionen[zufall(3)]);
        ziel->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ziel, zufall(2) ? Qt::Key_Return : Qt::Key_Enter);
    }
    stoerer.stop();
    QVERIFY(!waechter->wartetNoch());

    // The fields are cleaned even when the run is then rejected or cancelled.
    QCOMPARE(text1->text(), von);
    QCOMPARE(text2->text(), bis);
    QCOMPARE(text3->text(), ziffer);

    const QString label5 = element<QLabel>("Label5")->text();
    const QString label6 = element<ListenAnzeige>("Label6")->text();
    // Both endings show the same text. A cancelled run may have listed some numbers already, so
    // the list is checked only after a rejection, where it must be empty.
    if (abgewiesen || abgebrochen) {
        QCOMPARE(label5, QStringLiteral("Abgebrochen ..."));
        ++gezaehlt[abgewiesen ? "rejected" : "cancelled"];
        if (abgewiesen)
            QCOMPARE(label6, QString());
        return;
    }
    // The count is the same for all three options: 1 to 11 with digit 1 gives 4, from 1, 10 and
    // twice from 11.
    QCOMPARE(label5, orakel::ergebnisText(
                         orakel::ziffernZaehlen(von.toInt(), bis.toInt(), ziffer.toInt())));
    QCOMPARE(balken->wert(), balken->maxWert());
    // The bar ends one past the last number.
    QCOMPARE(balken->maxWert(), float(bis.toInt() + 1));
    if (option == 0)
        QCOMPARE(label6, orakel::liste(von.toInt(), bis.toInt(), ziffer.toInt()));
    else
        QVERIFY(label6.contains(QStringLiteral("Berechnung werden hier keine Zahlen angezeigt")));
    ++gezaehlt[optionen[option]];
}

void tst_Affe::affe()
{
    const QByteArray saat = qgetenv("KARDOLIN_SEED");
    // An unset or empty variable gives the default seed; text that is no number gives seed 0.
    const std::uint32_t seed = saat.isEmpty() ? 20261215u : saat.toUInt();
    const int schritte = qEnvironmentVariableIsSet("KARDOLIN_STEPS")
                             ? qEnvironmentVariableIntValue("KARDOLIN_STEPS")
                             : 3000;
    qInfo("seed %u, %d steps (replay with KARDOLIN_SEED=%u)", seed, schritte, seed);
    generator.seed(seed);
    waechter = std::make_unique<DialogWaechter>();
    neuesFenster();

    const char *felder[] = {"Text1", "Text2", "Text3"};
    for (int schritt = 0; schritt < schritte; ++schritt) {
        // Out of 20 draws, 5 type, 1 pastes, 2 choose an option, 7 start a run, 2 press Escape or
        // Tab, 2 open the help and 1 closes the window.
        const int aktion = zufall(20);
        const char *name = "";
        if (aktion < 5) {
            name = "type";
            auto *feld = element<QLineEdit>(felder[zufall(3)]);
            // Focus arriving by Tab selects the whole text, so typing replaces it; setting the
            // cursor at the end drops the selection and appends instead.
            feld->setFocus(Qt::TabFocusReason);
            if (zufall(3) == 0)
                feld->setCursorPosition(feld->text().size());
            tippen(feld, zufallsText());
        } else if (aktion < 6) {
            name = "paste";
            auto *feld = element<QLineEdit>(felder[zufall(3)]);
            feld->setFocus(Qt::TabFocusReason);
            // Three texts joined often exceed the field's limit, which pruefeLeerlauf() then
            // checks.
            QGuiApplication::clipboard()->setText(zufallsText() + zufallsText() + zufallsText());
            QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
        } else if (aktion < 8) {
            name = "option";
            // Each option has a chance of one in three. The click goes near the left edge because
            // a radio button wider than its content does not react everywhere.
            QTest::mouseClick(element(zufall(3) == 0 ? "Option3"
                                      : zufall(2)    ? "Option1"
                                                     : "Option2"),
                              Qt::LeftButton, {}, QPoint(5, 8));
        } else if (aktion < 15) {
            name = "start";
            starten();
        } else if (aktion < 17) {
            name = "escape or tab";
            QWidget *ziel =
                QApplication::focusWidget() ? QApplication::focusWidget() : fenster.get();
            const QString vorher = element<QLabel>("Label5")->text();
            QTest::keyClick(ziel, zufall(2) ? Qt::Key_Escape : Qt::Key_Tab);
            QCOMPARE(element<QLabel>("Label5")->text(), vorher);
        } else if (aktion < 19) {
            name = "help";
            const int vorher = waechter->behandelte;
            waechter->erwarten(
                [](QWidget *modal) { QCOMPARE(modal->objectName(), QStringLiteral("frmAbout")); });
            QTest::mouseClick(element("cmdHilfe"), Qt::LeftButton);
            // The dialog is modal, so the click returns only after the watchdog has seen and
            // closed it.
            QCOMPARE(waechter->behandelte, vorher + 1);
            ++gezaehlt["help"];
        } else {
            name = "close while idle";
            QVERIFY(fenster->close());
            QVERIFY(!fenster->isVisible());
            ++gezaehlt["closed"];
            neuesFenster();
        }
        // Checks that fail in helpers or callbacks do not end this function; without asking here
        // the monkey would carry on with a broken window.
        if (QTest::currentTestFailed()) {
            qWarning("failed at step %d (%s), seed %u", schritt, name, seed);
            return;
        }
        pruefeLeerlauf(name);
        if (QTest::currentTestFailed()) {
            qWarning("failed after step %d (%s), seed %u", schritt, name, seed);
            return;
        }
    }
    QStringList bericht;
    for (auto it = gezaehlt.cbegin(); it != gezaehlt.cend(); ++it)
        bericht << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    qInfo("outcomes: %s", qPrintable(bericht.join(", ")));
    // The window must be gone first, since pruefeAufgeraeumt() accepts no visible top-level
    // widget.
    fenster.reset();
    pruefeAufgeraeumt(*waechter);
}

QTEST_MAIN(tst_Affe)
#include "tst_affe.moc"
