/*
 * Opens the real about dialog and checks its texts, places, colours, keyboard and mouse handling,
 * and the links and messages it gives out. For each test init() sets up a watcher for modal
 * windows and then a fresh, active dialog, and cleanup() takes both away and puts the program's
 * palette back. Modal windows block the call that opens them, so a test tells the watcher what to
 * do with one before it triggers it, and reads the results afterwards. Opened links go to one
 * receiver shared by the whole run, which tests empty before they count.
 */
#include "dunklepalette.h"
#include "fensterpruefung.h"
#include "frmabout.h"
#include "frmmain.h"
#include "keinsysinfo.h"
#include "kontrast.h"
#include "textpruefung.h"
#include "verweisempfang.h"
#include "verweislabel.h"

#include <QAccessible>
#include <QFrame>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

// QObject must stay the first base, as moc requires. The second base supplies element(), which
// finds controls by name in the window that fensterUnterTest() returns.
class tst_frmAbout : public QObject, private MitSteuerelementen
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void texte();
    void farben_data();
    void farben();
    void steuerelemente_data();
    void steuerelemente();
    void textePassen();
    void fokusUndReihenfolge();
    void symbolZeigtFokus();
    void schliessen_data();
    void schliessen();
    void enterAufSysteminfo();
    void systeminfoMeldung();
    void verweise();
    void verweisKlicks_data();
    void verweisKlicks();
    void verweisOhneProgramm();
    void hilfeZeigtModal();
    void beschreibungWieGezeigt();

private:
    // Null once a test has reset the dialog; from then on element() and text() must not be used.
    QWidget *fensterUnterTest() const override { return dialog.get(); }
    QString text(const char *name) const { return element<QLabel>(name)->text(); }

    // The dialog gets this object's address, so it must outlive the dialog: members are destroyed
    // in reverse order, and this one is declared earlier.
    KeinSysInfo platform;
    std::unique_ptr<VerweisEmpfang> empfang;
    // The program's palette before a test touched it. cleanup() restores it, or the colours of one
    // farben() row would leak into the next test.
    QPalette anfangsFarben;
    std::unique_ptr<frmAbout> dialog;
    std::unique_ptr<DialogWaechter> waechter;
};

void tst_frmAbout::initTestCase()
{
    anfangsFarben = QApplication::palette();
    empfang = std::make_unique<VerweisEmpfang>();
}

void tst_frmAbout::cleanupTestCase()
{
    empfang.reset();
}

// The watcher comes first, so it is already there while the dialog opens. The dialog must be
// active, not just visible: without an active window there is no focus widget to send keys to.
void tst_frmAbout::init()
{
    waechter = std::make_unique<DialogWaechter>();
    dialog = std::make_unique<frmAbout>(nullptr, &platform);
    QVERIFY(zeigenUndAktivieren(dialog.get()));
}

// The dialog goes before the check for leftovers, so that it is not one itself, and the watcher
// goes last because that check still reads it. Resetting is harmless where a test has already
// removed the dialog.
void tst_frmAbout::cleanup()
{
    dialog.reset();
    QApplication::setPalette(anfangsFarben);
    pruefeAufgeraeumt(*waechter);
    waechter.reset();
}

void tst_frmAbout::texte()
{
    QCOMPARE(dialog->objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Info zu Kardolin"));
    QCOMPARE(text("lblVersion"), QStringLiteral("Version 1.0.0"));
    QCOMPARE(text("lblTitle"), QStringLiteral("Kardolin für Quizsendungen"));
    QCOMPARE(
        text("lblDescription"),
        QStringLiteral("Mit diesem Programm können Sie die Anzahl von Ziffern berechen, die in "
                       "aufeinander folgenden Zahlenreihen vorkommen. So wird in einigen "
                       "Quizsendungen z. B. gefragt, wie häufig die Ziffer '1' in den Zahlen "
                       "'0' bis '100' vorkommt. Die genaue Berechnung ist mit diesem Programm "
                       "sehr einfach möglich."));
    QVERIFY(element<QLabel>("lblDescription")->wordWrap());
    QCOMPARE(text("lblDisclaimer"), QString());
    // verweise() cuts these prefixes off by length, 7 and 10 characters; a change here must be
    // made there too.
    QVERIFY(text("Label4").startsWith(QStringLiteral("Email: ")));
    QVERIFY(text("Label5").startsWith(QStringLiteral("Internet: ")));
    QCOMPARE(element<QPushButton>("cmdOK")->text(), QStringLiteral("OK"));
    QCOMPARE(element<QPushButton>("cmdSysInfo")->text(), QStringLiteral("&Systeminfo..."));
    QVERIFY(element<QPushButton>("cmdOK")->isDefault());
    QCOMPARE(dialog->size(), QSize(382, 357));
    QVERIFY(
        !(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!dialog->windowIcon().isNull());
    QVERIFY(!element<QLabel>("picIcon")->pixmap().isNull());
    // The picture is 32 pixels square inside a label of 36, which leaves room around it for the
    // focus ring.
    QCOMPARE(element<QLabel>("picIcon")->pixmap().size(), QSize(32, 32));

    // Blue holds here because the starting palette is a light one; farben() covers the others. The
    // pointer stays an arrow over the links.
    for (const char *link : {"Label4", "Label5"}) {
        const QLabel *l = element<QLabel>(link);
        QVERIFY(l->font().underline());
        QCOMPARE(l->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(l->cursor().shape(), Qt::ArrowCursor);
    }
    QCOMPARE(element<QLabel>("Label4")->toolTip(),
             QStringLiteral("Klicken Sie hier, um dem Programmierer eine Email zu schicken ..."));
    QCOMPARE(element<QLabel>("Label5")->toolTip(),
             QStringLiteral("Klicken Sie hier, um auf die Internet-Seite des Programmierers zu "
                            "gelangen ..."));
}

namespace
{

// A high-contrast theme of the light kind: pure black on pure white, a purple link.
QPalette kontrastPalette()
{
    // The constructor derives all the roles from this one colour; those that matter here are then
    // set outright.
    QPalette farben(Qt::white);
    // Dark is black as well, since the dialog's dark line takes that role under such a palette.
    for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Dark})
        farben.setColor(rolle, Qt::black);
    farben.setColor(QPalette::Window, Qt::white);
    farben.setColor(QPalette::Light, Qt::white);
    farben.setColor(QPalette::Link, QColor(128, 0, 128));
    return farben;
}

// What the dialog shows: its black texts, its links, the dark and the light line, in the palette
// colours and drawn.
struct Farbbild {
    // Invalid if the three black labels do not share one colour.
    QColor text;
    // Invalid if the two links differ.
    QColor verweis;
    QColor dunkleLinie;
    QColor helleLinie;
    // The drawn colours are read from a picture of the dialog: a line may carry the right palette
    // and still not be filled with it.
    QColor gezeichnetDunkel;
    QColor gezeichnetHell;
    QColor fenster;
};

// Collects the colours in one pass so that a test can compare them one by one. What is missing or
// inconsistent stays an invalid colour, which equals none of the expected ones.
Farbbild farbbild(frmAbout *dialog)
{
    Farbbild bild;
    bild.text = finde<QLabel>(dialog, "lblTitle")->palette().color(QPalette::WindowText);
    // One label that differs spoils the result for good: the invalid colour also differs from the
    // label looked at next.
    for (const char *name : {"lblDescription", "lblDisclaimer"})
        if (finde<QLabel>(dialog, name)->palette().color(QPalette::WindowText) != bild.text)
            bild.text = QColor();
    bild.verweis = finde<QLabel>(dialog, "Label4")->palette().color(QPalette::WindowText);
    if (finde<QLabel>(dialog, "Label5")->palette().color(QPalette::WindowText) != bild.verweis)
        bild.verweis = QColor();
    // Rendering works without a visible window, so this also serves a dialog that was never shown.
    const QImage gemalt = dialog->grab().toImage();
    // Both lines carry the same object name; the index property tells them apart, 1 being the dark
    // one.
    for (const QWidget *strich : dialog->findChildren<QWidget *>(QStringLiteral("Line1"))) {
        const QColor farbe = strich->palette().color(QPalette::Window);
        // geometry() counts in logical pixels from the dialog's corner, the picture in device
        // pixels: at a ratio of 2 the point (100, 50) lies at (200, 100).
        const QColor gezeichnet =
            gemalt.pixelColor(strich->geometry().center() * gemalt.devicePixelRatio());
        if (strich->property("index").toInt() == 1) {
            bild.dunkleLinie = farbe;
            bild.gezeichnetDunkel = gezeichnet;
        } else {
            bild.helleLinie = farbe;
            bild.gezeichnetHell = gezeichnet;
        }
    }
    bild.fenster = dialog->palette().color(QPalette::Window);
    return bild;
}

} // namespace

// Each row gives a palette and the four colours the dialog must choose under it: fixed ones on
// ordinary light palettes, the palette's roles on dark and high-contrast ones.
void tst_frmAbout::farben_data()
{
    QTest::addColumn<QPalette>("palette");
    // An invalid link colour stands for the palette's own, too dark, moved until it is readable.
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("verweis");
    QTest::addColumn<QColor>("dunkleLinie");
    QTest::addColumn<QColor>("helleLinie");

    // Takes the light palette from a named style, not from the one that happens to run the tests.
    // create() hands over ownership; the palette is copied out and does not need the style
    // afterwards.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette hell = fusion->standardPalette();
    QTest::newRow("light: the fixed colours") << hell << QColor(Qt::black) << QColor(Qt::blue)
                                              << QColor(128, 128, 128) << QColor(Qt::white);
    QPalette adwaita(QColor(246, 245, 244));
    // A dark grey, not black: the row expects the dialog to show pure black all the same.
    adwaita.setColor(QPalette::WindowText, QColor(46, 52, 54));
    adwaita.setColor(QPalette::Link, QColor(27, 106, 203));
    QTest::newRow("light grey with dark grey text: the fixed colours")
        << adwaita << QColor(Qt::black) << QColor(Qt::blue) << QColor(128, 128, 128)
        << QColor(Qt::white);
    QTest::newRow("dark, readable link: the roles")
        << dunklePalette(QColor(138, 180, 248)) << QColor(238, 238, 236) << QColor(138, 180, 248)
        << QColor(30, 30, 30) << QColor(81, 81, 81);
    // Same palette as the row before except for the link, so text and lines must come out the
    // same.
    QTest::newRow("dark, link too dark: text and lines from the roles")
        << dunklePalette(QColor(42, 130, 218)) << QColor(238, 238, 236) << QColor()
        << QColor(30, 30, 30) << QColor(81, 81, 81);
    // A light window alone does not bring the fixed colours: here the purple link must survive and
    // the dark line be black instead of grey.
    QTest::newRow("high contrast on white: the roles")
        << kontrastPalette() << QColor(Qt::black) << QColor(128, 0, 128) << QColor(Qt::black)
        << QColor(Qt::white);
}

void tst_frmAbout::farben()
{
    QFETCH(QPalette, palette);
    QFETCH(QColor, text);
    QFETCH(QColor, verweis);
    QFETCH(QColor, dunkleLinie);
    QFETCH(QColor, helleLinie);

    // A failed check leaves only this lambda, not the test. The callers therefore ask
    // currentTestFailed() before they go on.
    auto pruefen = [&](frmAbout *d) {
        // A palette change reaches open windows by an event.
        QTRY_COMPARE(d->palette().color(QPalette::Window), palette.color(QPalette::Window));
        const Farbbild bild = farbbild(d);
        QCOMPARE(bild.text, text);
        if (verweis.isValid()) {
            QCOMPARE(bild.verweis, verweis);
        } else {
            // Readable, and still told apart from the text by its blue.
            QVERIFY(bild.verweis.isValid());
            // The exact colour is left open; what counts is its contrast with the window behind
            // it.
            QVERIFY2(kontrastVerhaeltnis(bild.verweis, bild.fenster) >= lesbarerKontrast,
                     qPrintable(bild.verweis.name()));
            // A plain grey of equal red and blue would be readable but fail here.
            QVERIFY2(bild.verweis.blue() > bild.verweis.red() + 20,
                     qPrintable(bild.verweis.name()));
        }
        QCOMPARE(bild.dunkleLinie, dunkleLinie);
        QCOMPARE(bild.helleLinie, helleLinie);
        QCOMPARE(bild.gezeichnetDunkel, dunkleLinie);
        QCOMPARE(bild.gezeichnetHell, helleLinie);
    };

    // The open dialog follows a palette change of the whole program.
    QApplication::setPalette(palette);
    pruefen(dialog.get());
    if (QTest::currentTestFailed())
        return;
    // One opened under that palette starts with its colours.
    {
        // Built while the program's palette is still the one under test and gone before that is
        // put back. It is never shown.
        frmAbout neu(nullptr, &platform);
        pruefen(&neu);
        if (QTest::currentTestFailed())
            return;
    }
    // The palette the dialog itself is given counts, not only the program's.
    QApplication::setPalette(anfangsFarben);
    // With the program back on its starting palette, these colours can only come from the dialog's
    // own.
    dialog->setPalette(palette);
    pruefen(dialog.get());
}

// The two buttons start a pixel apart but end at the same edge, 283 + 84 = 284 + 83 = 367. Label1
// to Label3 are 17 high and 16 apart, so neighbours share a row of pixels.
void tst_frmAbout::steuerelemente_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("ort");
    // Places in pixels: the layout's twips divided by 15.
    QTest::newRow("picIcon") << "picIcon" << QRect(16, 16, 36, 36);
    QTest::newRow("lblTitle") << "lblTitle" << QRect(70, 16, 259, 32);
    QTest::newRow("lblVersion") << "lblVersion" << QRect(70, 52, 259, 15);
    QTest::newRow("lblDescription") << "lblDescription" << QRect(70, 75, 291, 86);
    QTest::newRow("Label1") << "Label1" << QRect(72, 168, 265, 17);
    QTest::newRow("Label2") << "Label2" << QRect(72, 184, 265, 17);
    QTest::newRow("Label3") << "Label3" << QRect(72, 200, 265, 17);
    QTest::newRow("Label4") << "Label4" << QRect(72, 224, 265, 17);
    QTest::newRow("Label5") << "Label5" << QRect(72, 240, 265, 17);
    QTest::newRow("Label6") << "Label6" << QRect(72, 264, 265, 17);
    QTest::newRow("lblDisclaimer") << "lblDisclaimer" << QRect(17, 295, 258, 55);
    QTest::newRow("cmdOK") << "cmdOK" << QRect(283, 295, 84, 23);
    QTest::newRow("cmdSysInfo") << "cmdSysInfo" << QRect(284, 325, 83, 23);
}

void tst_frmAbout::steuerelemente()
{
    QFETCH(QString, name);
    QFETCH(QRect, ort);
    QCOMPARE(element(qPrintable(name))->geometry(), ort);
}

void tst_frmAbout::textePassen()
{
    pruefeTextePassen(dialog.get());
    QVERIFY(!QTest::currentTestFailed());
}

// Three controls take part in the tab order. The fourth Tab proves that it closes to a ring,
// coming back to picIcon.
void tst_frmAbout::fokusUndReihenfolge()
{
    QCOMPARE(QApplication::focusWidget(), element("cmdOK"));
    QStringList reihe;
    for (int k = 0; k < 4; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reihe << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reihe, (QStringList{"picIcon", "cmdSysInfo", "cmdOK", "picIcon"}));
}

void tst_frmAbout::symbolZeigtFokus()
{
    auto *symbol = element("picIcon");
    const QImage ohneFokus = symbol->grab().toImage();
    // The focus starts on cmdOK, and the icon is next in the order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), symbol);
    // The focus must be plain to see: the picture's outer ring changes all round, by a contrast
    // at which a change of state counts as visible.
    const QImage mitFokus = symbol->grab().toImage();
    QCOMPARE(mitFokus.size(), ohneFokus.size());
    // The ring is one device pixel wide: at 36 by 36 that is 2 * 36 + 2 * 34 = 140 pixels, and not
    // one may fall short.
    int ring = 0;
    int sichtbar = 0;
    for (int x = 0; x < mitFokus.width(); ++x)
        for (int y = 0; y < mitFokus.height(); ++y)
            if (x == 0 || y == 0 || x == mitFokus.width() - 1 || y == mitFokus.height() - 1) {
                ++ring;
                // The comparison adds 1 or 0.
                sichtbar += kontrastVerhaeltnis(mitFokus.pixelColor(x, y),
                                                ohneFokus.pixelColor(x, y)) >= 3.0;
            }
    QCOMPARE(sichtbar, ring);
    QTest::keyClick(symbol, Qt::Key_Tab);
    // Losing the focus must leave no trace of the ring.
    QCOMPARE(symbol->grab().toImage(), ohneFokus);
}

// The taste column also picks the way of closing: 0 for the window's own close, -1 for a click on
// cmdOK, otherwise a key sent to the control in fokus. Enter on the icon works through the default
// button.
void tst_frmAbout::schliessen_data()
{
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<int>("taste");
    QTest::newRow("Escape") << "cmdOK" << int(Qt::Key_Escape);
    QTest::newRow("Escape on Systeminfo") << "cmdSysInfo" << int(Qt::Key_Escape);
    QTest::newRow("Enter on OK") << "cmdOK" << int(Qt::Key_Return);
    QTest::newRow("Enter on the icon") << "picIcon" << int(Qt::Key_Return);
    QTest::newRow("Space on OK") << "cmdOK" << int(Qt::Key_Space);
    QTest::newRow("click on OK") << "cmdOK" << -1;
    QTest::newRow("title bar") << "" << 0;
}

void tst_frmAbout::schliessen()
{
    QFETCH(QString, fokus);
    QFETCH(int, taste);
    if (taste == 0) {
        QVERIFY(dialog->close());
    } else if (taste < 0) {
        QTest::mouseClick(element("cmdOK"), Qt::LeftButton);
    } else {
        QWidget *ziel = element(qPrintable(fokus));
        ziel->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ziel, Qt::Key(taste));
    }
    // Read after closing, so the dialog must hide and not delete itself; the test still owns it.
    QVERIFY(!dialog->isVisible());
}

// Enter belongs to the focused button, not to the default one: it must bring the message and leave
// the dialog open, where cmdOK would have closed it.
void tst_frmAbout::enterAufSysteminfo()
{
    QWidget *knopf = element("cmdSysInfo");
    knopf->setFocus(Qt::TabFocusReason);
    QString meldung;
    // Set before the key is sent, because the message opens and closes while keyClick() is still
    // running.
    waechter->erwarten(
        [&](QWidget *modal) { meldung = qobject_cast<QMessageBox *>(modal)->text(); });
    QTest::keyClick(knopf, Qt::Key_Return);
    QCOMPARE(meldung, QStringLiteral("Systeminformationen sind momentan nicht verfügbar"));
    QVERIFY(dialog->isVisible());
}

void tst_frmAbout::systeminfoMeldung()
{
    Meldungsbild meldung;
    waechter->erwarten([&](QWidget *modal) { meldung = meldungsbild(modal); });
    QTest::mouseClick(element("cmdSysInfo"), Qt::LeftButton);
    // The watcher is new for each test, so the count starts at 0; the second message below makes
    // it 2.
    QCOMPARE(waechter->behandelte, 1);
    pruefeMeldung(meldung, QStringLiteral("Systeminformationen sind momentan nicht verfügbar"));
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(dialog->isVisible());

    // Alt+S presses the button too.
    dialog->activateWindow();
    // The message took the activation with it, and a shortcut works only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    // Nothing to look at this time; the count alone shows that the message came.
    waechter->erwarten([](QWidget *) {});
    QTest::keyClick(dialog.get(), Qt::Key_S, Qt::AltModifier);
    // A mnemonic animates the click, which lands a moment later.
    QTRY_COMPARE(waechter->behandelte, 2);
}

// Follows the links to the receiver and takes the addresses apart. The expected parts come from
// the label texts, so what a label shows and what it opens cannot drift apart.
void tst_frmAbout::verweise()
{
    empfang->leeren();
    QTest::mouseClick(element("Label4"), Qt::LeftButton);
    // One at a time: on Windows each starts a program of its own, in no fixed order.
    QCOMPARE(empfang->verweise(1).size(), 1);
    QTest::mouseClick(element("Label5"), Qt::LeftButton);
    QCOMPARE(empfang->verweise(2).size(), 2);
    // The copyright line is no link. Proved by a link clicked after it instead of a wait for
    // nothing: anything it opened would be under way before the mail link is, so the third link
    // to arrive must be the mail link again.
    QTest::mouseClick(element("Label6"), Qt::LeftButton);
    QTest::mouseClick(element("Label4"), Qt::LeftButton);
    const QList<QUrl> geoeffnet = empfang->verweise(3);
    QCOMPARE(geoeffnet.size(), 3);
    // Had Label6 opened something, that would stand at index 2 and differ from the mail link.
    QCOMPARE(geoeffnet.at(2), geoeffnet.at(0));
    const QUrl mail = geoeffnet.at(0);
    QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
    QCOMPARE(mail.path(), text("Label4").mid(7));
    // Decoded, the subject has a plain space; MailLink() below is compared in its encoded form,
    // with %20.
    QCOMPARE(mail.query(QUrl::FullyDecoded), QStringLiteral("Subject=Kardolin 1.0"));
    QCOMPARE(dialog->MailLink(), QStringLiteral("mailto:") + text("Label4").mid(7) +
                                     QStringLiteral("?Subject=Kardolin%201.0"));
    const QUrl web = geoeffnet.at(1);
    QCOMPARE(web.scheme(), QStringLiteral("http"));
    QCOMPARE(web.host(), text("Label5").mid(10));
    QVERIFY(dialog->isVisible());
}

// The word in klick chooses the gesture and geoeffnet says how many links it may open.
void tst_frmAbout::verweisKlicks_data()
{
    QTest::addColumn<QString>("klick");
    QTest::addColumn<int>("geoeffnet");
    QTest::newRow("click") << "click" << 1;
    QTest::newRow("double click: one link") << "double" << 1;
    QTest::newRow("released beside the label: none") << "beside" << 0;
    QTest::newRow("out and back over the label: one") << "back" << 1;
}

void tst_frmAbout::verweisKlicks()
{
    QFETCH(QString, klick);
    QFETCH(int, geoeffnet);
    // The label's click is what hands the link on (tested by verweise()); counted here as it comes.
    auto *label = element<VerweisLabel>("Label4");
    QSignalSpy geklickt(label, &VerweisLabel::geklickt);
    empfang->leeren();
    // Through the window, as the platform delivers a mouse: two quick clicks become a double-click
    // there, and the label holds the mouse from the press on.
    QWindow *fenster = dialog->windowHandle();
    // In window coordinates, since the events go to the window and not to the label.
    const QPoint mitte = label->mapTo(dialog.get(), label->rect().center());
    // Three label heights down is 51 pixels, from 232 to 283: below Label6, which ends at 280, and
    // above lblDisclaimer at 295, so no other link lies there.
    const QPoint daneben = mitte + QPoint(0, 3 * label->height());
    if (klick == QLatin1String("click")) {
        QTest::mouseClick(fenster, Qt::LeftButton, {}, mitte);
    } else if (klick == QLatin1String("double")) {
        // Sends two full presses and releases, of which only one may count.
        QTest::mouseDClick(fenster, Qt::LeftButton, {}, mitte);
    } else if (klick == QLatin1String("beside")) {
        QTest::mousePress(fenster, Qt::LeftButton, {}, mitte);
        QTest::mouseRelease(fenster, Qt::LeftButton, {}, daneben);
    } else {
        // Press and release both hit the label, so leaving it in between must not cancel the
        // click.
        QTest::mousePress(fenster, Qt::LeftButton, {}, mitte);
        QTest::mouseMove(fenster, daneben);
        QTest::mouseMove(fenster, mitte);
        QTest::mouseRelease(fenster, Qt::LeftButton, {}, mitte);
    }
    QCOMPARE(geklickt.count(), geoeffnet);
    // On Windows the shell starts the recording program on its own: the next test must not
    // receive what this one opened.
    if (geoeffnet > 0)
        QCOMPARE(empfang->verweise(geoeffnet).size(), geoeffnet);
}

// A link that cannot be opened must pass quietly: no message, no further window, and the dialog
// stays.
void tst_frmAbout::verweisOhneProgramm()
{
    // No program takes the links: the desktop reports failure, and nothing shows.
    empfang->leeren();
    empfang->ablehnen();
    QTest::mouseClick(element("Label4"), Qt::LeftButton);
    QTest::mouseClick(element("Label5"), Qt::LeftButton);
    QCoreApplication::processEvents();
    // Switched back before the checks: a failing one leaves the test at once, and later tests
    // would otherwise find the receiver still refusing.
    empfang->annehmen();
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(dialog->isVisible());
    const auto fenster = QApplication::topLevelWidgets();
    // The one visible window is the dialog itself.
    QCOMPARE(
        std::count_if(fenster.cbegin(), fenster.cend(), [](QWidget *w) { return w->isVisible(); }),
        1);
    QVERIFY(empfang->verweise(0).isEmpty());
}

// Opens the dialog the way a user does, from the main window's help button, and looks at it while
// it is up.
void tst_frmAbout::hilfeZeigtModal()
{
    // The dialog from init() must go first, so that the one seen below is the main window's own.
    // Controls are looked up directly from here on, as element() has no window left.
    dialog.reset();
    frmMain hauptfenster;
    hauptfenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hauptfenster));

    // Two showings, each freshly loaded with the same texts.
    for (int zeigen = 1; zeigen <= 2; ++zeigen) {
        QString titel, version, fokus;
        bool modal = false;
        // A failed comparison in the handler leaves only the handler; modal then stays false and
        // the check after the click fails too.
        waechter->erwarten([&](QWidget *gezeigt) {
            QCOMPARE(gezeigt->objectName(), QStringLiteral("frmAbout"));
            // Being flagged modal is not enough: it must also be the window that blocks the others
            // right now.
            modal = gezeigt->isModal() && QApplication::activeModalWidget() == gezeigt;
            titel = gezeigt->windowTitle();
            version = gezeigt->findChild<QLabel *>(QStringLiteral("lblVersion"))->text();
            // The dialog's own focus child: the window may not be activated yet.
            fokus = gezeigt->focusWidget() ? gezeigt->focusWidget()->objectName() : QString();
        });
        // Once by mouse, once by Enter on the focused button.
        QWidget *hilfe = hauptfenster.findChild<QWidget *>(QStringLiteral("cmdHilfe"));
        if (zeigen == 1) {
            QTest::mouseClick(hilfe, Qt::LeftButton);
        } else {
            // The focus went to the first dialog and is set again for the key.
            hilfe->setFocus(Qt::TabFocusReason);
            QTest::keyClick(hilfe, Qt::Key_Return);
        }
        // One more per round: each press brings exactly one dialog.
        QCOMPARE(waechter->behandelte, zeigen);
        QVERIFY(modal);
        QCOMPARE(titel, QStringLiteral("Info zu Kardolin"));
        QCOMPARE(version, QStringLiteral("Version 1.0.0"));
        QCOMPARE(fokus, QStringLiteral("cmdOK"));
    }
    // Closing took the dialog away rather than hiding it.
    QVERIFY(hauptfenster.findChildren<frmAbout *>().isEmpty());
}

// The expected text is built from the labels themselves, joined by line breaks, so it follows
// changes of wording. lblDisclaimer is empty and must not add a blank line.
void tst_frmAbout::beschreibungWieGezeigt()
{
    // A reader speaks the dialog's description as it opens: every line shown, top to bottom, the
    // short ones (version, address) too.
    const QStringList erwartet{text("lblTitle"), text("lblVersion"), text("lblDescription"),
                               text("Label1"),   text("Label2"),     text("Label3"),
                               text("Label4"),   text("Label5"),     text("Label6")};
    QCOMPARE(QAccessible::queryAccessibleInterface(dialog.get())->text(QAccessible::Description),
             erwartet.join(QLatin1Char('\n')));
}

// Real windows, focus and palettes need a full QApplication here.
QTEST_MAIN(tst_frmAbout)
#include "tst_frmabout.moc"
