// What assistive technology reads of both windows, through Qt's accessibility interfaces, the
// same ones the platform bridges (AT-SPI, UI Automation) hand to a screen reader.
#include "beibalkenstand.h"
#include "fensterpruefung.h"
#include "fensterunterpopup.h"
#include "fortschrittsbalken.h"
#include "frmabout.h"
#include "frmmain.h"
#include "keinsysinfo.h"
#include "listenanzeige.h"
#include "orakel.h"
#include "verweisempfang.h"
#include "vonselbstgesagt.h"
#include "voraussetzung.h"

#include <QAccessible>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <limits>
#include <memory>
#include <optional>

namespace
{

// The change events the windows sent, as a bridge would receive them; for a value, the range a
// reader would read with it at that moment, for an object shown, its role and name then.
struct Ereignis {
    const QObject *objekt = nullptr;
    int kind = -1;
    QString name;
    QAccessible::Event typ = QAccessible::InvalidEvent;
    QVariant wert;
    double minimum = 0;
    double maximum = 0;
    QAccessible::Role rolle = QAccessible::NoRole;
    QString gelesen;
    // What the event makes a reader speak by itself.
    std::optional<QString> mitteilung;
};
QList<Ereignis> ereignisse;

void aufzeichnen(QAccessibleEvent *event)
{
    Ereignis ereignis;
    ereignis.objekt = event->object();
    ereignis.kind = event->child();
    ereignis.name = event->object() ? event->object()->objectName() : QString();
    ereignis.typ = event->type();
    QAccessibleInterface *schnittstelle = event->accessibleInterface();
    if (event->type() == QAccessible::ValueChanged) {
        ereignis.wert = static_cast<QAccessibleValueChangeEvent *>(event)->value();
        if (QAccessibleValueInterface *wert =
                schnittstelle ? schnittstelle->valueInterface() : nullptr) {
            ereignis.minimum = wert->minimumValue().toDouble();
            ereignis.maximum = wert->maximumValue().toDouble();
        }
    }
    if ((event->type() == QAccessible::ObjectShow || event->type() == QAccessible::NameChanged) &&
        schnittstelle) {
        ereignis.rolle = schnittstelle->role();
        ereignis.gelesen = schnittstelle->text(QAccessible::Name);
    }
    ereignis.mitteilung = vonSelbstGesagt(event);
    ereignisse.append(ereignis);
}

// What the windows made a reader speak by itself, in order.
QStringList mitteilungen()
{
    QStringList gesagt;
    for (const Ereignis &e : std::as_const(ereignisse))
        if (e.mitteilung)
            gesagt << *e.mitteilung;
    return gesagt;
}

int anzahl(const QString &name, QAccessible::Event typ)
{
    return int(std::count_if(ereignisse.cbegin(), ereignisse.cend(),
                             [&](const Ereignis &e) { return e.name == name && e.typ == typ; }));
}

QAccessibleInterface *zugang(QWidget *widget)
{
    QAccessibleInterface *schnittstelle = QAccessible::queryAccessibleInterface(widget);
    if (!schnittstelle)
        qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    return schnittstelle;
}

QStringList namenDerBeziehung(QAccessibleInterface *schnittstelle, QAccessible::Relation art)
{
    QStringList namen;
    for (const auto &[andere, beziehung] : schnittstelle->relations(art))
        if (beziehung & art)
            namen << andere->object()->objectName();
    namen.sort();
    return namen;
}

// The box Qt's AT-SPI bridge gives a screen reader for a range of text: the characters' boxes from
// its start up to and including the character at its end.
QRect bereichsRechteck(QAccessibleTextInterface *text, int anfang, int ende)
{
    if (ende <= anfang)
        return QRect();
    QRect rechteck = text->characterRect(anfang);
    for (int k = anfang + 1; k <= ende; ++k)
        rechteck |= text->characterRect(k);
    return rechteck;
}

// Whether Orca takes the two boxes as overlapping: it counts their edges in and a meeting at the
// single point (0, 0) out.
bool orcaUeberschneidung(const QRect &a, const QRect &b)
{
    const int links = qMax(a.x(), b.x());
    const int rechts = qMin(a.x() + a.width(), b.x() + b.width());
    const int oben = qMax(a.y(), b.y());
    const int unten = qMin(a.y() + a.height(), b.y() + b.height());
    if (links > rechts || oben > unten)
        return false;
    return links != 0 || oben != 0 || rechts != links || unten != oben;
}

// The lines Orca 43's flat review makes of a text in a window: it halves its way to the first
// character whose box starts below the window's top and to the last one that starts above its
// bottom, asks for the lines in between and keeps those whose box meets the window. When it keeps
// none it reads the object's name as one line; that comes back here as no lines at all.
QStringList orcasZeilen(QAccessibleTextInterface *text, const QRect &fenster)
{
    const int anzahl = text->characterCount();
    const auto halbieren = [&](int grenze) {
        int unter = 0;
        int ueber = anzahl;
        int mitte = anzahl / 2;
        int vorher = 0;
        while (vorher != mitte) {
            vorher = mitte;
            if (bereichsRechteck(text, mitte, mitte + 1).y() > grenze)
                ueber = mitte;
            else
                unter = mitte;
            mitte = (ueber - unter) / 2 + unter;
        }
        return std::pair{unter, ueber};
    };
    const int erste = halbieren(fenster.y()).first;
    const int letzte = halbieren(fenster.y() + fenster.height()).second;

    QStringList zeilen;
    QList<int> gefunden;
    for (int stelle = erste; stelle < qMin(letzte, anzahl);) {
        int anfang = 0;
        int ende = 0;
        const QString zeile = text->textAtOffset(stelle, QAccessible::LineBoundary, &anfang, &ende);
        if (!zeile.isEmpty() && !gefunden.contains(anfang)) {
            gefunden << anfang;
            if (orcaUeberschneidung(bereichsRechteck(text, anfang, ende), fenster))
                zeilen << zeile.trimmed();
        }
        stelle = qMax(ende, stelle + 1);
    }
    return zeilen;
}

} // namespace

class tst_Zugang : public QObject, private MitSteuerelementen
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rollenUndNamen_data();
    void rollenUndNamen();
    void beschriftungen_data();
    void beschriftungen();
    void laufWirdAngesagt();
    void felderNurGeaendertAngesagt_data();
    void felderNurGeaendertAngesagt();
    void fokusBeimLauf_data();
    void fokusBeimLauf();
    void ansagenImBildtakt();
    void letzterStandNachgeholt_data();
    void letzterStandNachgeholt();
    void ergebnisMitgeteilt_data();
    void ergebnisMitgeteilt();
    void abbruchMitgeteilt();
    void mitteilungUnsichtbar();
    void balkenVonNull_data();
    void balkenVonNull();
    void optionenMitBerechnung();
    void listeZeilenweise();
    void listeKopieren();
    void listeNurGanzeEintraege_data();
    void listeNurGanzeEintraege();
    void abgebrochenesListenende();
    void listeWieGezeigt_data();
    void listeWieGezeigt();
    void felderGanz_data();
    void felderGanz();
    void felderBearbeitbar();
    void feldErstFokusDannAuswahl_data();
    void feldErstFokusDannAuswahl();
    void gesperrteFelderBleiben_data();
    void gesperrteFelderBleiben();
    void feldWaehrendLaufBleibt();
    void optionWaehrendLaufBleibt();
    void keinKopierenWaehrendLauf();
    void kopiermenuePerTastatur();
    void infoFenster();

private:
    QWidget *fensterUnterTest() const override { return fenster.get(); }
    void rechnen(const QString &von, const QString &bis);

    std::unique_ptr<frmMain> fenster;
    std::unique_ptr<DialogWaechter> waechter;
};

void tst_Zugang::initTestCase()
{
    // As when a screen reader is listening: Qt and the windows send change events only then.
    // The offscreen platform has no bridge that would switch this on; Qt's own tests do the same.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QVERIFY(QAccessible::isActive());
    QAccessible::installUpdateHandler(aufzeichnen);
    // As the program does at its start.
    FensterUnterPopup::einrichten();
}

void tst_Zugang::init()
{
    ereignisse.clear();
    waechter = std::make_unique<DialogWaechter>();
    fenster = std::make_unique<frmMain>();
    QVERIFY(zeigenUndAktivieren(fenster.get()));
}

void tst_Zugang::cleanup()
{
    fenster.reset();
    pruefeAufgeraeumt(*waechter);
    waechter.reset();
}

void tst_Zugang::rechnen(const QString &von, const QString &bis)
{
    element<QLineEdit>("Text1")->setText(von);
    element<QLineEdit>("Text2")->setText(bis);
    QTest::mouseClick(element("cmdBerechnen"), Qt::LeftButton);
}

void tst_Zugang::rollenUndNamen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("rolle");
    QTest::addColumn<QString>("gelesen");
    QTest::newRow("Text1") << "Text1" << QAccessible::EditableText << "Niedrigste Zahl";
    QTest::newRow("Text3") << "Text3" << QAccessible::EditableText << "Gesuchte Ziffer";
    QTest::newRow("Option2") << "Option2" << QAccessible::RadioButton << "schnell";
    QTest::newRow("Label4") << "Label4" << QAccessible::StaticText << "Ergebnis:";
    QTest::newRow("Label7") << "Label7" << QAccessible::StaticText << "Berechnung:";
    // The result and the list are read as what they show.
    QTest::newRow("Label5") << "Label5" << QAccessible::StaticText << "21 Ziffern";
    QTest::newRow("Label6") << "Label6" << QAccessible::StaticText
                            << orakel::liste(0, 100, 1).trimmed();
    QTest::newRow("ProgressBar1") << "ProgressBar1" << QAccessible::ProgressBar << "Verlauf";
    // A separator inside a group is a separator only, not a second mention of the group.
    QTest::newRow("Line1") << "Line1" << QAccessible::Separator << "";
    QTest::newRow("Line2") << "Line2" << QAccessible::Separator << "";
    QTest::newRow("cmdAbbrechen") << "cmdAbbrechen" << QAccessible::Button << "Abbrechen";
    // A frame on AT-SPI, not a filler: readers treat windows apart.
    QTest::newRow("frmMain") << "frmMain" << QAccessible::Window
                             << "Häufigkeit von Ziffern berechen";
}

void tst_Zugang::rollenUndNamen()
{
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, rolle);
    QFETCH(QString, gelesen);
    rechnen(QStringLiteral("0"), QStringLiteral("100"));
    QWidget *widget = name == fenster->objectName() ? fenster.get() : element(qPrintable(name));
    QAccessibleInterface *schnittstelle = zugang(widget);
    QCOMPARE(schnittstelle->role(), rolle);
    QCOMPARE(schnittstelle->text(QAccessible::Name), gelesen);
    if (rolle == QAccessible::Separator)
        QCOMPARE(namenDerBeziehung(schnittstelle, QAccessible::Label), QStringList());
}

void tst_Zugang::beschriftungen_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("benannte");
    QTest::newRow("Label1") << "Label1" << QStringList{"Text1"};
    QTest::newRow("Label2") << "Label2" << QStringList{"Text2"};
    QTest::newRow("Label3") << "Label3" << QStringList{"Text3"};
    QTest::newRow("Label4") << "Label4" << QStringList{"Label5"};
    QTest::newRow("Label7") << "Label7" << QStringList{"Option1", "Option2", "Option3"};
}

void tst_Zugang::beschriftungen()
{
    QFETCH(QString, label);
    QFETCH(QStringList, benannte);
    QCOMPARE(namenDerBeziehung(zugang(element(qPrintable(label))), QAccessible::Labelled),
             benannte);
    // A field or the result names its label from its side too.
    if (benannte.size() == 1)
        QVERIFY(namenDerBeziehung(zugang(element(qPrintable(benannte.first()))), QAccessible::Label)
                    .contains(label));
}

void tst_Zugang::laufWirdAngesagt()
{
    rechnen(QStringLiteral("0"), QStringLiteral("100"));
    QCOMPARE(element<QLabel>("Label5")->text(), QStringLiteral("21 Ziffern"));

    // The bar's three floats, as numbers.
    QAccessibleValueInterface *wert = zugang(element("ProgressBar1"))->valueInterface();
    QVERIFY(wert);
    QCOMPARE(wert->currentValue().toDouble(), 101.0);
    QCOMPARE(wert->minimumValue().toDouble(), 0.0);
    QCOMPARE(wert->maximumValue().toDouble(), 101.0);

    QVERIFY(anzahl(QStringLiteral("Label5"), QAccessible::NameChanged) >= 1);
    // The list and the bar are announced when they are repainted, at the latest one screen
    // refresh after the run.
    QTRY_VERIFY(anzahl(QStringLiteral("Label6"), QAccessible::NameChanged) >= 1);
    QTRY_VERIFY(anzahl(QStringLiteral("ProgressBar1"), QAccessible::ValueChanged) >= 1);
    // The screen ends on the full bar, and so does the last value announced once it is painted.
    QTRY_VERIFY(std::any_of(ereignisse.cbegin(), ereignisse.cend(), [](const Ereignis &e) {
        return e.name == QLatin1String("ProgressBar1") && e.wert.toDouble() == 101.0;
    }));
}

void tst_Zugang::felderNurGeaendertAngesagt_data()
{
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("gezeigt");
    QTest::newRow("as typed") << "0"
                              << "0";
    QTest::newRow("cleaned at the start") << "007"
                                          << "7";
}

void tst_Zugang::felderNurGeaendertAngesagt()
{
    // The start cleans the fields in place; a reader hears of a field only if that changed it.
    QFETCH(QString, von);
    QFETCH(QString, gezeigt);
    element<QLineEdit>("Text1")->setText(von);
    element<QLineEdit>("Text2")->setText(QStringLiteral("100"));
    ereignisse.clear();
    QTest::mouseClick(element("cmdBerechnen"), Qt::LeftButton);
    QCOMPARE(element<QLineEdit>("Text1")->text(), gezeigt);

    const auto textEreignisse = [](const QString &name) {
        return anzahl(name, QAccessible::TextUpdated) + anzahl(name, QAccessible::TextInserted) +
               anzahl(name, QAccessible::TextRemoved);
    };
    QCOMPARE(textEreignisse(QStringLiteral("Text1")), von == gezeigt ? 0 : 1);
    QCOMPARE(textEreignisse(QStringLiteral("Text2")), 0);
    QCOMPARE(textEreignisse(QStringLiteral("Text3")), 0);
}

void tst_Zugang::fokusBeimLauf_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("taste");
    QTest::newRow("Return in a field") << "Text2" << int(Qt::Key_Return);
    QTest::newRow("Return on an option") << "Option3" << int(Qt::Key_Return);
    QTest::newRow("Space on Berechnen") << "cmdBerechnen" << int(Qt::Key_Space);
}

void tst_Zugang::fokusBeimLauf()
{
    // A reader follows the focus by these events: when the run disables the control that has the
    // focus, it must hear the window take it, not that very control again, and at the end
    // "Berechnen".
    QFETCH(QString, start);
    QFETCH(int, taste);
    QWidget *starter = element(qPrintable(start));
    starter->setFocus(Qt::TabFocusReason);
    ereignisse.clear();
    QTest::keyClick(starter, Qt::Key(taste));
    QCOMPARE(element<QLabel>("Label5")->text(), QStringLiteral("21 Ziffern"));

    QStringList fokus;
    for (const Ereignis &e : std::as_const(ereignisse))
        if (e.typ == QAccessible::Focus)
            fokus << e.name;
    QCOMPARE(fokus, (QStringList{QStringLiteral("frmMain"), QStringLiteral("cmdBerechnen")}));
}

void tst_Zugang::ansagenImBildtakt()
{
    // 100,000 numbers change the bar and 50,000 the list; a screen reader must not be flooded
    // with them: it hears each about twice a second, which it keeps up with even when the
    // machine is slow, and the last step before the result.
    QElapsedTimer uhr;
    uhr.start();
    rechnen(QStringLiteral("0"), QStringLiteral("99999"));
    const qint64 dauer = uhr.elapsed();
    QCOMPARE(element<QLabel>("Label5")->text(), QStringLiteral("50000 Ziffern"));
    const int hoechstens = int(dauer / 500) + 3;
    qInfo("run of %lld ms: %d list and %d bar announcements", dauer,
          anzahl(QStringLiteral("Label6"), QAccessible::NameChanged),
          anzahl(QStringLiteral("ProgressBar1"), QAccessible::ValueChanged));
    const int liste = anzahl(QStringLiteral("Label6"), QAccessible::NameChanged);
    const int balken = anzahl(QStringLiteral("ProgressBar1"), QAccessible::ValueChanged);
    QVERIFY2(liste >= 1 && liste <= hoechstens, qPrintable(QString::number(liste)));
    QVERIFY2(balken >= 1 && balken <= hoechstens, qPrintable(QString::number(balken)));

    // The full bar is told before the result, not half a second after it, where it would cut
    // the result off.
    const auto letzterBalken =
        std::find_if(ereignisse.crbegin(), ereignisse.crend(), [](const Ereignis &e) {
            return e.name == QStringLiteral("ProgressBar1") && e.typ == QAccessible::ValueChanged;
        });
    const auto ergebnis = std::find_if(ereignisse.crbegin(), ereignisse.crend(),
                                       [](const Ereignis &e) { return e.mitteilung.has_value(); });
    QVERIFY(ergebnis != ereignisse.crend() && letzterBalken != ereignisse.crend());
    QCOMPARE(*ergebnis->mitteilung, QStringLiteral("Ergebnis: 50000 Ziffern"));
    QVERIFY2(letzterBalken > ergebnis, "the bar was told after the result");
    QCOMPARE(letzterBalken->wert.toDouble(), 100000.0);

    // The list is read from its newest entry, whole entries only, but not all 50,000 of them.
    const QString gelesen = zugang(element("Label6"))->text(QAccessible::Name);
    QVERIFY2(gelesen.size() > 3000 && gelesen.size() <= 4000,
             qPrintable(QString::number(gelesen.size())));
    QVERIFY(orakel::liste(0, 99999, 1).startsWith(gelesen + QStringLiteral("\r\n")));
}

void tst_Zugang::letzterStandNachgeholt_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("bar") << "ProgressBar1";
    QTest::newRow("list") << "Label6";
}

void tst_Zugang::letzterStandNachgeholt()
{
    // The run's last changes come faster than the screen refreshes: the very last one is still
    // waiting for its repaint when the run ends, on a slow machine as often as not. Told ahead of
    // the result, a reader must hear that one, not one from a moment before.
    QFETCH(QString, name);
    auto *balken = element<FortschrittsBalken>("ProgressBar1");
    auto *liste = element<ListenAnzeige>("Label6");
    balken->setzeMax(1000.0f);
    balken->setzeMin(0.0f);
    QString text;
    ereignisse.clear();
    for (int k = 0; k <= 1000; ++k) {
        if (name == QStringLiteral("ProgressBar1")) {
            balken->setzeWert(float(k));
        } else {
            text.prepend(QStringLiteral("Zahl: %1 Zi.: 1\r\n").arg(k));
            liste->setText(text);
        }
    }
    balken->mitteilungNachholen();
    liste->mitteilungNachholen();

    const auto letztes = std::find_if(ereignisse.crbegin(), ereignisse.crend(),
                                      [&](const Ereignis &e) { return e.name == name; });
    QVERIFY(letztes != ereignisse.crend());
    if (name == QStringLiteral("ProgressBar1")) {
        QCOMPARE(letztes->typ, QAccessible::ValueChanged);
        QCOMPARE(letztes->wert.toDouble(), 1000.0);
    } else {
        QCOMPARE(letztes->typ, QAccessible::NameChanged);
        QVERIFY2(letztes->gelesen.startsWith(QStringLiteral("Zahl: 1000 Zi.: 1\r\n")),
                 qPrintable(letztes->gelesen.left(40)));
    }
}

void tst_Zugang::ergebnisMitgeteilt_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<QString>("ziffer");
    QTest::addColumn<QString>("gesagt");
    QTest::newRow("langsam") << "Option1"
                             << "0"
                             << "100"
                             << "1"
                             << "Ergebnis: 21 Ziffern";
    QTest::newRow("schnell") << "Option2"
                             << "0"
                             << "100"
                             << "1"
                             << "Ergebnis: 21 Ziffern";
    QTest::newRow("sehr schnell") << "Option3"
                                  << "0"
                                  << "100"
                                  << "1"
                                  << "Ergebnis: 21 Ziffern";
    QTest::newRow("one digit") << "Option1"
                               << "0"
                               << "9"
                               << "5"
                               << "Ergebnis: 1 Ziffer";
    QTest::newRow("none") << "Option2"
                          << "2"
                          << "9"
                          << "1"
                          << "Ergebnis: 0 Ziffern";
    QTest::newRow("bad range") << "Option1"
                               << "50"
                               << "10"
                               << "1"
                               << "Ergebnis: Abgebrochen ...";
}

void tst_Zugang::ergebnisMitgeteilt()
{
    // A reader speaks by itself only what happens to the focused control; the result is made
    // known as a notification, once, after the run has given the focus back to "Berechnen".
    QFETCH(QString, option);
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(QString, ziffer);
    QFETCH(QString, gesagt);
    // A range the message box refuses: no run, and the box's window comes and goes first.
    const bool abgelehnt = von.toInt() > bis.toInt();
    element<QRadioButton>(qPrintable(option))->setChecked(true);
    element<QLineEdit>("Text3")->setText(ziffer);
    if (abgelehnt)
        waechter->erwarten([](QWidget *) {});
    ereignisse.clear();
    rechnen(von, bis);
    if (abgelehnt) {
        // The message box has just gone, and its window with it: the result waits for the main
        // window to be active again, as a window manager makes it (here the test does).
        QCOMPARE(mitteilungen(), QStringList());
        fenster->activateWindow();
    }
    QTRY_COMPARE(mitteilungen(), QStringList{gesagt});

    // Nothing is made known while the run goes on: the notification follows the run's last
    // focus change, or the focus coming back after the message box.
    const auto mitteilung = std::find_if(ereignisse.cbegin(), ereignisse.cend(),
                                         [](const auto &e) { return e.mitteilung.has_value(); });
    QVERIFY(std::any_of(ereignisse.cbegin(), mitteilung,
                        [](const Ereignis &e) { return e.typ == QAccessible::Focus; }));
    QVERIFY(std::none_of(mitteilung + 1, ereignisse.cend(),
                         [](const Ereignis &e) { return e.typ == QAccessible::Focus; }));
    // A range refused before any run leaves the focus to the message box's owner.
    if (!abgelehnt)
        QCOMPARE(QApplication::focusWidget(), element("cmdBerechnen"));

    // Once per run: a second run says its result once more.
    if (abgelehnt)
        waechter->erwarten([](QWidget *) {});
    ereignisse.clear();
    QTest::mouseClick(element("cmdBerechnen"), Qt::LeftButton);
    if (abgelehnt)
        fenster->activateWindow();
    QTRY_COMPARE(mitteilungen(), QStringList{gesagt});
}

void tst_Zugang::abbruchMitgeteilt()
{
    element<QLineEdit>("Text2")->setText(QStringLiteral("99999"));
    auto *balken = element<FortschrittsBalken>("ProgressBar1");
    QStringList waehrendDesLaufs;
    // The timer fires from the run's event pump, where a user's click would land.
    BeiBalkenstand klicker(balken, 500, [&] {
        waehrendDesLaufs = mitteilungen();
        QTest::mouseClick(element("cmdAbbrechen"), Qt::LeftButton);
    });
    ereignisse.clear();
    klicker.start();
    QTest::mouseClick(element("cmdBerechnen"), Qt::LeftButton);
    QCOMPARE(element<QLabel>("Label5")->text(), QStringLiteral("Abgebrochen ..."));
    QCOMPARE(waehrendDesLaufs, QStringList());
    QCOMPARE(mitteilungen(), QStringList{QStringLiteral("Ergebnis: Abgebrochen ...")});
}

void tst_Zugang::mitteilungUnsichtbar()
{
    // What makes a reader speak the result comes from a widget in the window that a sighted user
    // never sees: shown as a notification it paints nothing, and it never takes the focus.
    const QImage vorher = fenster->grab().toImage();
    ereignisse.clear();
    rechnen(QStringLiteral("0"), QStringLiteral("100"));
    const auto mitteilung =
        std::find_if(ereignisse.cbegin(), ereignisse.cend(),
                     [](const Ereignis &e) { return e.mitteilung.has_value(); });
    QVERIFY(mitteilung != ereignisse.cend());
    QCOMPARE(*mitteilung->mitteilung, QStringLiteral("Ergebnis: 21 Ziffern"));
    auto *quelle = qobject_cast<QWidget *>(const_cast<QObject *>(mitteilung->objekt));
    QVERIFY(quelle);
    QCOMPARE(quelle->window(), static_cast<QWidget *>(fenster.get()));
    QVERIFY(quelle != fenster.get());
    if (mitteilung->typ == QAccessible::ObjectShow)
        QVERIFY(quelle->isVisible());
    QCOMPARE(quelle->focusPolicy(), Qt::NoFocus);
    const QImage mit = fenster->grab().toImage();
    quelle->hide();
    QCOMPARE(fenster->grab().toImage(), mit);
    QVERIFY(vorher != mit); // the result shows, so the pictures can tell a difference
}

void tst_Zugang::balkenVonNull_data()
{
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<double>("spanne");
    // A hundredth of the range in whole numbers, as Qt's own bar gives it.
    QTest::addColumn<double>("schritt");
    QTest::newRow("0 to 100") << "0"
                              << "100" << 101.0 << 1.0;
    QTest::newRow("500 to 999") << "500"
                                << "999" << 500.0 << 5.0;
    QTest::newRow("0 to 99999") << "0"
                                << "99999" << 100000.0 << 1000.0;
    QTest::newRow("99999 alone") << "99999"
                                 << "99999" << 1.0 << 0.0;
}

void tst_Zugang::balkenVonNull()
{
    // Readers make a percentage of value / (maximum - minimum): the bar is read from 0, and every
    // value announced lies in the range read with it.
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(double, spanne);
    QFETCH(double, schritt);
    for (const char *option : {"Option1", "Option2", "Option3"}) {
        element<QRadioButton>(option)->setChecked(true);
        ereignisse.clear();
        rechnen(von, bis);
        QAccessibleValueInterface *wert = zugang(element("ProgressBar1"))->valueInterface();
        QCOMPARE(wert->minimumValue().toDouble(), 0.0);
        QCOMPARE(wert->maximumValue().toDouble(), spanne);
        QCOMPARE(wert->currentValue().toDouble(), spanne);
        QCOMPARE(wert->minimumStepSize().toDouble(), schritt);
        QTRY_VERIFY(anzahl(QStringLiteral("ProgressBar1"), QAccessible::ValueChanged) >= 1);
        for (const Ereignis &e : std::as_const(ereignisse))
            if (e.name == QLatin1String("ProgressBar1") && e.typ == QAccessible::ValueChanged) {
                QCOMPARE(e.minimum, 0.0);
                QVERIFY2(
                    e.wert.toDouble() >= 0.0 && e.wert.toDouble() <= e.maximum,
                    qPrintable(QStringLiteral("%1 of %2").arg(e.wert.toDouble()).arg(e.maximum)));
            }
    }
}

void tst_Zugang::optionenMitBerechnung()
{
    // Orca names a radio button's group by its first label: "Berechnung:", not the group box.
    for (const char *name : {"Option1", "Option2", "Option3"}) {
        QAccessibleInterface *option = zugang(element(name));
        QCOMPARE(option->role(), QAccessible::RadioButton);
        QCOMPARE(option->text(QAccessible::Name), element<QRadioButton>(name)->text());
        QCOMPARE(option->text(QAccessible::Description), element(name)->toolTip());
        const auto label = option->relations(QAccessible::Label);
        QVERIFY(label.size() >= 2);
        QCOMPARE(label.first().first->object()->objectName(), QStringLiteral("Label7"));
        QCOMPARE(label.first().second, QAccessible::Label);
        QCOMPARE(label.at(1).first->object()->objectName(), QStringLiteral("Frame1"));
        QVERIFY(option->state().checkable);
        QCOMPARE(bool(option->state().checked), element<QRadioButton>(name)->isChecked());
    }
    // Chosen through its action, as a reader's user may.
    QAccessibleInterface *schnell = zugang(element("Option2"));
    QVERIFY(schnell->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    ereignisse.clear();
    schnell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(element<QRadioButton>("Option2")->isChecked());
    QVERIFY(schnell->state().checked);
    QVERIFY(!zugang(element("Option1"))->state().checked);
}

void tst_Zugang::listeKopieren()
{
    // A screen-reader user copies the list as the context menu does, through its action.
    rechnen(QStringLiteral("0"), QStringLiteral("100"));
    QAccessibleActionInterface *aktionen = zugang(element("Label6"))->actionInterface();
    QVERIFY(aktionen);
    QVERIFY2(aktionen->actionNames().contains(QStringLiteral("Kopieren")),
             qPrintable(aktionen->actionNames().join(u',')));
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    aktionen->doAction(QStringLiteral("Kopieren"));
    QCOMPARE(QGuiApplication::clipboard()->text(), orakel::liste(0, 100, 1));
}

void tst_Zugang::listeZeilenweise()
{
    rechnen(QStringLiteral("0"), QStringLiteral("100"));
    QAccessibleInterface *liste = zugang(element("Label6"));
    QAccessibleTextInterface *text = liste->textInterface();
    QVERIFY(text);
    const QString gelesen = liste->text(QAccessible::Name);
    QCOMPARE(text->characterCount(), int(gelesen.size()));
    QCOMPARE(text->text(0, text->characterCount()), gelesen);

    // Line by line, as a reader steps through it: the twenty entries, newest first.
    QStringList zeilen;
    int anfang = 0;
    int ende = 0;
    for (int stelle = 0; stelle < text->characterCount(); stelle = ende) {
        const QString zeile = text->textAtOffset(stelle, QAccessible::LineBoundary, &anfang, &ende);
        QCOMPARE(anfang, stelle);
        QVERIFY(ende > anfang);
        zeilen << zeile.trimmed();
    }
    QCOMPARE(zeilen, orakel::liste(0, 100, 1).trimmed().split(QStringLiteral("\r\n")));

    // Each line where it is painted, one below the other, and found again by its place.
    const int zweite = int(gelesen.indexOf(u'\n')) + 1;
    const QRect erstesZeichen = text->characterRect(0);
    const QRect zweiteZeile = text->characterRect(zweite);
    QVERIFY(!erstesZeichen.isEmpty());
    QVERIFY(element("Label6")
                ->rect()
                .translated(element("Label6")->mapToGlobal(QPoint()))
                .contains(erstesZeichen));
    QCOMPARE(zweiteZeile.left(), erstesZeichen.left());
    QVERIFY(zweiteZeile.top() >= erstesZeichen.bottom());
    QCOMPARE(text->offsetAtPoint(zweiteZeile.center()), zweite);
    int runAnfang = -1;
    int runEnde = -1;
    text->attributes(5, &runAnfang, &runEnde);
    QCOMPARE(runAnfang, 0);
    QCOMPARE(runEnde, text->characterCount());
}

void tst_Zugang::listeNurGanzeEintraege_data()
{
    QTest::addColumn<QString>("gezeigt");
    QTest::addColumn<QString>("gelesen");
    QTest::newRow("head cut inside an entry") << "Zahl: 12 Zi.: 1\r\nZahl: 11 Zi.: 2\r\nZahl: 10 Zi"
                                              << "Zahl: 12 Zi.: 1\r\nZahl: 11 Zi.: 2";
    QTest::newRow("head cut after an entry") << "Zahl: 12 Zi.: 1\r\nZahl: 11 Zi.: 2\r\n"
                                             << "Zahl: 12 Zi.: 1\r\nZahl: 11 Zi.: 2";
    QTest::newRow("notice") << "\r\nBei der schnellen Berechnung werden hier keine Zahlen "
                               "angezeigt!"
                            << "Bei der schnellen Berechnung werden hier keine Zahlen angezeigt!";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_Zugang::listeNurGanzeEintraege()
{
    QFETCH(QString, gezeigt);
    QFETCH(QString, gelesen);
    element<ListenAnzeige>("Label6")->setText(gezeigt);
    QAccessibleInterface *liste = zugang(element("Label6"));
    QCOMPARE(liste->text(QAccessible::Name), gelesen);
    QCOMPARE(liste->textInterface()->text(0, -1), gelesen);
}

void tst_Zugang::abgebrochenesListenende()
{
    // During a slow run and after its cancel the list shows the first 300 characters of the
    // whole; what a reader gets ends with a whole entry all the same.
    element<QLineEdit>("Text2")->setText(QStringLiteral("99999"));
    auto *balken = element<FortschrittsBalken>("ProgressBar1");
    QStringList waehrend;
    QTimer klicker;
    klicker.setInterval(0);
    connect(&klicker, &QTimer::timeout, this, [&] {
        waehrend << zugang(element("Label6"))->text(QAccessible::Name);
        if (balken->wert() < 1234)
            return;
        klicker.stop();
        QTest::mouseClick(element("cmdAbbrechen"), Qt::LeftButton);
    });
    klicker.start();
    QTest::mouseClick(element("cmdBerechnen"), Qt::LeftButton);
    QCOMPARE(element<QLabel>("Label5")->text(), QStringLiteral("Abgebrochen ..."));
    waehrend << zugang(element("Label6"))->text(QAccessible::Name);
    QVERIFY(element<ListenAnzeige>("Label6")->text().size() == 300);
    const QRegularExpression eintrag(QStringLiteral("^Zahl: \\d+ Zi\\.: \\d+$"));
    for (const QString &gelesen : std::as_const(waehrend))
        for (const QString &zeile : gelesen.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            QVERIFY2(eintrag.match(zeile).hasMatch(), qPrintable(zeile));
    QVERIFY(waehrend.last().size() > 200);
}

void tst_Zugang::listeWieGezeigt_data()
{
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::newRow("0 to 100") << 0 << 100;
    QTest::newRow("500 to 999") << 500 << 999;
    QTest::newRow("0 to 99999") << 0 << 99999;
}

void tst_Zugang::listeWieGezeigt()
{
    // A reader's review of the screen (Orca's flat review) reads the lines of the list a sighted
    // user sees, one at a time, and no entry the label has cut off at the bottom.
    QFETCH(int, von);
    QFETCH(int, bis);
    rechnen(QString::number(von), QString::number(bis));
    QCOMPARE(element<QLabel>("Label5")->text(),
             orakel::ergebnisText(orakel::ziffernZaehlen(von, bis, 1)));
    QWidget *label = element("Label6");
    QAccessibleInterface *liste = zugang(label);
    QAccessibleTextInterface *text = liste->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), liste->text(QAccessible::Name));
    const QRect sichtbar = label->contentsRect().translated(label->mapToGlobal(QPoint()));
    const QRect fensterRechteck(fenster->mapToGlobal(QPoint()), fenster->size());

    // Every character has a box: in the label where its line is shown, and otherwise out of the
    // window, below the lines shown; all but the first one cut off, which has none, so
    // that the box of the last line shown ends with that line (below).
    QStringList gezeigt;
    QList<QRect> boxen;
    int verdeckt = 0;
    int letzteOben = std::numeric_limits<int>::min();
    int anfang = 0;
    int ende = 0;
    for (int stelle = 0; stelle < text->characterCount(); stelle = ende) {
        const QString zeile = text->textAtOffset(stelle, QAccessible::LineBoundary, &anfang, &ende);
        QCOMPARE(anfang, stelle);
        QVERIFY(ende > anfang);
        QRect box;
        for (int k = anfang; k < anfang + zeile.trimmed().size(); ++k) {
            const QRect zeichen = text->characterRect(k);
            if (zeichen.isNull() && k == anfang && verdeckt == 0 && !gezeigt.isEmpty() &&
                !orcaUeberschneidung(text->characterRect(k + 1), fensterRechteck))
                continue;
            const bool amPlatz = (verdeckt == 0 && sichtbar.contains(zeichen)) ||
                                 !orcaUeberschneidung(zeichen, fensterRechteck);
            QVERIFY2(!zeichen.isEmpty() && amPlatz,
                     qPrintable(QStringLiteral("character %1 of line %2 (%3) at %4,%5 %6x%7")
                                    .arg(k)
                                    .arg(gezeigt.size() + verdeckt)
                                    .arg(zeile.trimmed())
                                    .arg(zeichen.x())
                                    .arg(zeichen.y())
                                    .arg(zeichen.width())
                                    .arg(zeichen.height())));
            box |= zeichen;
        }
        QVERIFY2(box.top() > letzteOben, qPrintable(zeile.trimmed()));
        letzteOben = box.top();
        if (sichtbar.contains(box)) {
            // The line's box as the bridge gives it ends with the line: one reaching on below
            // the window would make Orca read the line apart from the controls beside it, or
            // together with those further down.
            const QRect bereich = bereichsRechteck(text, anfang, ende);
            QVERIFY2(sichtbar.contains(bereich),
                     qPrintable(QStringLiteral("line %1 (%2) at %3,%4 %5x%6")
                                    .arg(gezeigt.size())
                                    .arg(zeile.trimmed())
                                    .arg(bereich.x())
                                    .arg(bereich.y())
                                    .arg(bereich.width())
                                    .arg(bereich.height())));
            gezeigt << zeile.trimmed();
            boxen << box;
        } else {
            ++verdeckt;
        }
    }
    qInfo("%lld lines shown, %d cut off", qlonglong(gezeigt.size()), verdeckt);

    // The newest entries, one line each below the other, as many as fit: the last one may have
    // lost no more than its lower half to the bottom edge.
    QVERIFY(gezeigt.size() >= 2);
    const QStringList eintraege = orakel::liste(von, bis, 1).split(QStringLiteral("\r\n"));
    QCOMPARE(gezeigt, eintraege.mid(0, gezeigt.size()));
    const int abstand = boxen.at(1).top() - boxen.at(0).top();
    QVERIFY(abstand >= boxen.at(0).height());
    for (qsizetype k = 1; k < boxen.size(); ++k)
        QVERIFY(qAbs(boxen.at(k).top() - boxen.at(k - 1).top() - abstand) <= 1);
    const int hoehe = boxen.first().height();
    QVERIFY2(2 * boxen.last().height() >= hoehe,
             "the last line shown has lost more than its lower half");
    if (verdeckt > 0)
        QVERIFY2(2 * (boxen.last().top() + abstand) + hoehe > 2 * (sichtbar.bottom() + 1),
                 "an entry below the last one shown would be read by a sighted user");
    // What shows of a line that lost more than that is no character a reader could read there.
    const QPoint unterDemLetzten(boxen.last().left() + 1, boxen.last().bottom() + abstand);
    if (sichtbar.contains(unterDemLetzten))
        QCOMPARE(text->offsetAtPoint(unterDemLetzten), -1);

    // What Orca makes of it: the same lines, not the list's name in one breath.
    QCOMPARE(orcasZeilen(text, fensterRechteck), gezeigt);
}

void tst_Zugang::felderGanz_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("Text1, 0") << "Text1"
                              << "0";
    QTest::newRow("Text2, 100") << "Text2"
                                << "100";
    QTest::newRow("Text2, 99999") << "Text2"
                                  << "99999";
    QTest::newRow("Text3, 1") << "Text3"
                              << "1";
    QTest::newRow("Text1, empty") << "Text1"
                                  << "";
}

void tst_Zugang::felderGanz()
{
    // Orca reads a field run by run of text attributes: one run over the whole text, or it loses
    // the last character ("10" for "100").
    QFETCH(QString, name);
    QFETCH(QString, text);
    auto *feld = element<QLineEdit>(qPrintable(name));
    feld->setText(text);
    QAccessibleInterface *schnittstelle = zugang(feld);
    QCOMPARE(schnittstelle->role(), QAccessible::EditableText);
    QVERIFY(schnittstelle->state().editable);
    QCOMPARE(schnittstelle->text(QAccessible::Value), text);
    QAccessibleTextInterface *lesen = schnittstelle->textInterface();
    QVERIFY(lesen);
    QVERIFY(schnittstelle->editableTextInterface());
    QCOMPARE(lesen->characterCount(), int(text.size()));
    QCOMPARE(lesen->text(0, lesen->characterCount()), text);
    for (int stelle = 0; stelle <= text.size(); ++stelle) {
        int anfang = -1;
        int ende = -1;
        lesen->attributes(stelle, &anfang, &ende);
        QCOMPARE(anfang, 0);
        QCOMPARE(ende, int(text.size()));
    }

    // Each character where the field paints it, left to right, and found again by its place.
    const QRect imFeld(feld->mapToGlobal(QPoint()), feld->size());
    int rechtsVorher = imFeld.left();
    for (int stelle = 0; stelle < text.size(); ++stelle) {
        const QRect zeichen = lesen->characterRect(stelle);
        QVERIFY2(imFeld.contains(zeichen), qPrintable(QString::number(stelle)));
        QVERIFY(zeichen.width() > 0);
        QVERIFY(zeichen.left() >= rechtsVorher);
        rechtsVorher = zeichen.right();
        QCOMPARE(lesen->offsetAtPoint(QPoint(zeichen.left() + 1, zeichen.center().y())), stelle);
    }
    QVERIFY(lesen->characterRect(int(text.size())).isEmpty());

    // The selection the field makes on entering it.
    element("cmdHilfe")->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(element("cmdHilfe")->hasFocus());
    feld->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(feld->hasFocus());
    QTRY_COMPARE(lesen->selectionCount(), text.isEmpty() ? 0 : 1);
    int anfang = -1;
    int ende = -1;
    lesen->selection(0, &anfang, &ende);
    QCOMPARE(ende - anfang, int(text.size()));
}

void tst_Zugang::felderBearbeitbar()
{
    // A reader's user may edit through the interface; the field's length limit holds.
    auto *feld = element<QLineEdit>("Text2");
    feld->setText(QStringLiteral("100"));
    QAccessibleEditableTextInterface *schreiben = zugang(feld)->editableTextInterface();
    QVERIFY(schreiben);
    schreiben->insertText(3, QStringLiteral("234"));
    QCOMPARE(feld->text(), QStringLiteral("10023"));
    schreiben->deleteText(0, 2);
    QCOMPARE(feld->text(), QStringLiteral("023"));
    schreiben->replaceText(1, 3, QStringLiteral("7"));
    QCOMPARE(feld->text(), QStringLiteral("07"));
    QAccessibleTextInterface *lesen = zugang(feld)->textInterface();
    lesen->setSelection(0, 0, 1);
    QCOMPARE(feld->selectedText(), QStringLiteral("0"));
    lesen->removeSelection(0);
    QVERIFY(!feld->hasSelectedText());
    lesen->setCursorPosition(1);
    QCOMPARE(lesen->cursorPosition(), 1);
}

void tst_Zugang::feldErstFokusDannAuswahl_data()
{
    QTest::addColumn<QString>("von");
    QTest::addColumn<int>("taste");
    QTest::addColumn<QString>("feld");
    QTest::newRow("Tab") << "Text1" << int(Qt::Key_Tab) << "Text2";
    QTest::newRow("Shift+Tab") << "Text3" << int(Qt::Key_Backtab) << "Text2";
    QTest::newRow("Tab from a button") << "cmdHilfe" << int(Qt::Key_Tab) << "Text1";
}

void tst_Zugang::feldErstFokusDannAuswahl()
{
    // A reader speaks the field it hears of first; the selected value must come with the focus,
    // not on its own ahead of it.
    QFETCH(QString, von);
    QFETCH(int, taste);
    QFETCH(QString, feld);
    QWidget *start = element(qPrintable(von));
    start->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(start->hasFocus());
    QCoreApplication::processEvents();
    ereignisse.clear();
    QTest::keyClick(start, Qt::Key(taste),
                    taste == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    auto *ziel = element<QLineEdit>(qPrintable(feld));
    QTRY_COMPARE(ziel->selectedText(), ziel->text());

    QList<QAccessible::Event> folge;
    for (const Ereignis &e : std::as_const(ereignisse))
        if (e.name == feld)
            folge << e.typ;
    QVERIFY(!folge.isEmpty());
    QCOMPARE(folge.first(), QAccessible::Focus);
    QCOMPARE(folge.count(QAccessible::Focus), 1);
    QVERIFY(folge.contains(QAccessible::TextSelectionChanged));
}

void tst_Zugang::gesperrteFelderBleiben_data()
{
    QTest::addColumn<QString>("bearbeitung");
    for (const char *bearbeitung : {"insertText", "deleteText", "replaceText"})
        QTest::newRow(bearbeitung) << bearbeitung;
}

void tst_Zugang::gesperrteFelderBleiben()
{
    // A reader's user cannot edit a field that nobody at the keyboard can.
    QFETCH(QString, bearbeitung);
    auto *feld = element<QLineEdit>("Text2");
    feld->setText(QStringLiteral("100"));
    QAccessibleEditableTextInterface *schreiben = zugang(feld)->editableTextInterface();
    QVERIFY(schreiben);
    const auto bearbeiten = [&] {
        if (bearbeitung == QLatin1String("insertText"))
            schreiben->insertText(1, QStringLiteral("7"));
        else if (bearbeitung == QLatin1String("deleteText"))
            schreiben->deleteText(0, 1);
        else
            schreiben->replaceText(0, 3, QStringLiteral("7"));
    };
    feld->setEnabled(false);
    bearbeiten();
    QCOMPARE(feld->text(), QStringLiteral("100"));
    // Enabled again, the same edit goes through.
    feld->setEnabled(true);
    bearbeiten();
    QVERIFY(feld->text() != QLatin1String("100"));
}

void tst_Zugang::feldWaehrendLaufBleibt()
{
    // A run disables the fields; editing the range through the interface under a running count
    // would leave the field, the bar and the result telling three different stories.
    element<QLineEdit>("Text2")->setText(QStringLiteral("3000"));
    auto *balken = element<FortschrittsBalken>("ProgressBar1");
    QString waehrend;
    BeiBalkenstand bearbeiter(balken, 100, [&] {
        QAccessibleEditableTextInterface *schreiben =
            zugang(element("Text2"))->editableTextInterface();
        schreiben->replaceText(0, 4, QStringLiteral("7"));
        schreiben->insertText(0, QStringLiteral("1"));
        schreiben->deleteText(0, 2);
        waehrend = element<QLineEdit>("Text2")->text();
    });
    bearbeiter.start();
    QTest::mouseClick(element("cmdBerechnen"), Qt::LeftButton);
    QCOMPARE(waehrend, QStringLiteral("3000"));
    QCOMPARE(element<QLineEdit>("Text2")->text(), QStringLiteral("3000"));
    QCOMPARE(element<QLabel>("Label5")->text(),
             orakel::ergebnisText(orakel::ziffernZaehlen(0, 3000, 1)));
    QAccessibleValueInterface *wert = zugang(element("ProgressBar1"))->valueInterface();
    QCOMPARE(wert->maximumValue().toDouble(), 3001.0);
    QCOMPARE(wert->currentValue().toDouble(), 3001.0);
}

void tst_Zugang::optionWaehrendLaufBleibt()
{
    element<QLineEdit>("Text2")->setText(QStringLiteral("3000"));
    auto *balken = element<FortschrittsBalken>("ProgressBar1");
    bool gedrueckt = false;
    QStringList angeboten;
    BeiBalkenstand druecker(balken, 100, [&] {
        QAccessibleActionInterface *aktionen = zugang(element("Option3"))->actionInterface();
        angeboten = aktionen->actionNames();
        aktionen->doAction(QAccessibleActionInterface::pressAction());
        aktionen->doAction(QAccessibleActionInterface::toggleAction());
        gedrueckt = true;
    });
    druecker.start();
    QTest::mouseClick(element("cmdBerechnen"), Qt::LeftButton);
    QVERIFY(gedrueckt);
    QVERIFY2(!angeboten.contains(QAccessibleActionInterface::pressAction()),
             qPrintable(angeboten.join(u',')));
    QVERIFY(element<QRadioButton>("Option1")->isChecked());
    QVERIFY(!element<QRadioButton>("Option3")->isChecked());
}

void tst_Zugang::keinKopierenWaehrendLauf()
{
    QClipboard *ablage = QGuiApplication::clipboard();
    ablage->setText(QStringLiteral("vorher"));
    KARDOLIN_VORAUSSETZUNG(ablage->text() == QLatin1String("vorher"),
                           "this platform has no clipboard");
    element<QLineEdit>("Text2")->setText(QStringLiteral("3000"));
    auto *balken = element<FortschrittsBalken>("ProgressBar1");
    QString waehrend;
    BeiBalkenstand kopierer(balken, 100, [&] {
        zugang(element("Label6"))->actionInterface()->doAction(QStringLiteral("Kopieren"));
        waehrend = ablage->text();
    });
    kopierer.start();
    QTest::mouseClick(element("cmdBerechnen"), Qt::LeftButton);
    QCOMPARE(waehrend, QStringLiteral("vorher"));
    QCOMPARE(ablage->text(), QStringLiteral("vorher"));
}

void tst_Zugang::kopiermenuePerTastatur()
{
    // The menu the menu key opens is Qt's own menu, read as a popup menu with its entries, its
    // first one focused: what a reader speaks when it opens.
    rechnen(QStringLiteral("0"), QStringLiteral("100"));
    ereignisse.clear();
    QTest::keyClick(element("cmdBerechnen"), Qt::Key_Menu);
    auto *menue = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menue);
    QAccessibleInterface *schnittstelle = zugang(menue);
    QCOMPARE(schnittstelle->role(), QAccessible::PopupMenu);
    QStringList namen;
    for (int k = 0; k < schnittstelle->childCount(); ++k) {
        QCOMPARE(schnittstelle->child(k)->role(), QAccessible::MenuItem);
        namen << schnittstelle->child(k)->text(QAccessible::Name);
    }
    QCOMPARE(namen, (QStringList{QStringLiteral("Ergebnis kopieren"),
                                 QStringLiteral("Gezählte Ziffern kopieren")}));
    QVERIFY(schnittstelle->child(0)->state().focused);
    const auto gesendet = [&](QAccessible::Event typ, int kind) {
        return std::any_of(ereignisse.cbegin(), ereignisse.cend(), [&](const Ereignis &e) {
            return e.objekt == menue && e.typ == typ && e.kind == kind;
        });
    };
    QVERIFY(gesendet(QAccessible::PopupMenuStart, -1));
    QVERIFY(gesendet(QAccessible::Focus, 0));
    // Nothing tells of the window beneath, which on X11 gets a FocusOut as the menu opens: a
    // reader would leave the menu for the window's title.
    QFocusEvent weg(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(fenster->windowHandle(), &weg);
    QCOMPARE(anzahl(QStringLiteral("frmMain"), QAccessible::StateChanged), 0);
    menue->close();
}

void tst_Zugang::infoFenster()
{
    VerweisEmpfang empfang;
    KeinSysInfo platform;
    frmAbout dialog(nullptr, &platform);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    for (const char *name : {"Label4", "Label5"}) {
        QAccessibleInterface *link = zugang(finde(&dialog, name));
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), finde<QLabel>(&dialog, name)->text());
        QVERIFY(link->actionInterface());
        QCOMPARE(link->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        // The links stay out of the tab order.
        QCOMPARE(finde(&dialog, name)->focusPolicy(), Qt::NoFocus);
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // One at a time: on Windows each starts a program of its own, in no fixed order.
        static_cast<void>(empfang.verweise(name == QByteArray("Label4") ? 1 : 2));
    }
    const QList<QUrl> links = empfang.verweise(2);
    QCOMPARE(links.size(), 2);
    QCOMPARE(links.at(0).toString(QUrl::FullyEncoded), dialog.MailLink());
    QCOMPARE(links.at(1).toString(QUrl::FullyEncoded), dialog.WebLink());

    // The etched line is two separators; the empty disclaimer is invisible to a screen reader,
    // which skips what is not shown.
    const QList<QAccessible::Role> rollen{QAccessible::Separator, QAccessible::Separator};
    QList<QAccessible::Role> linien;
    QAccessibleInterface *fenster = zugang(&dialog);
    for (int k = 0; k < fenster->childCount(); ++k) {
        QAccessibleInterface *kind = fenster->child(k);
        if (kind->object()->objectName() == QLatin1String("Line1"))
            linien << kind->role();
    }
    QCOMPARE(linien, rollen);
    QVERIFY(zugang(finde(&dialog, "lblDisclaimer"))->state().invisible);
}

QTEST_MAIN(tst_Zugang)
#include "tst_zugang.moc"
