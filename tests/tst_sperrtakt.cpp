// What a screen reader hears of the controls that a run locks and unlocks, with the pacing the
// program puts in front of Qt's bridge.
#include "beibalkenstand.h"
#include "fensterpruefung.h"
#include "fortschrittsbalken.h"
#include "frmmain.h"
#include "sperrtakt.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <memory>

namespace
{

// What reached the bridge, in order: the control's name and the kind of event, and for a change
// of state whether it was its being enabled or disabled.
struct Gehoert {
    QString name;
    QAccessible::Event typ;
    bool sperre;
};
QList<Gehoert> gehoert;

void aufzeichnen(QAccessibleEvent *ereignis)
{
    const bool sperre =
        ereignis->type() == QAccessible::StateChanged &&
        static_cast<QAccessibleStateChangeEvent *>(ereignis)->changedStates().disabled;
    gehoert.append({ereignis->object() ? ereignis->object()->objectName() : QString(),
                    ereignis->type(), sperre});
}

// The controls a run locks, "Abbrechen" among them, which it unlocks instead.
const QStringList gesperrte{"cmdBerechnen", "cmdHilfe", "cmdAbbrechen", "Text1",  "Text2",
                            "Text3",        "Option1",  "Option2",      "Option3"};

int sperren(const QString &name)
{
    return int(std::count_if(gehoert.cbegin(), gehoert.cend(),
                             [&](const Gehoert &g) { return g.name == name && g.sperre; }));
}

// Where the first of what reached the bridge about the control and passes the test stands from ab
// on; -1 if there is none.
qsizetype erstes(const QString &name, qsizetype ab, bool (*passt)(const Gehoert &))
{
    for (qsizetype k = ab; k < gehoert.size(); ++k)
        if (gehoert[k].name == name && passt(gehoert[k]))
            return k;
    return -1;
}

qsizetype ersterFokus(const QString &name, qsizetype ab = 0)
{
    return erstes(name, ab, [](const Gehoert &g) { return g.typ == QAccessible::Focus; });
}

qsizetype ersteSperre(const QString &name, qsizetype ab = 0)
{
    return erstes(name, ab, [](const Gehoert &g) { return g.sperre; });
}

} // namespace

class tst_SperrTakt : public QObject, public MitSteuerelementen
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void kurzerLaufUngemeldet_data();
    void kurzerLaufUngemeldet();
    void kurzerLaufVomFeld();
    void langerLaufGemeldet();
    void fokusNachFreigabe();
    void entfernterKnopf();

private:
    QWidget *fensterUnterTest() const override { return fenster.get(); }
    void bereich(const char *option, const QString &bis);
    // Disables a control of no window and waits until that reaches the bridge: whatever was held
    // back before it has gone out by then, or never will.
    [[nodiscard]] bool taktAbwarten();

    std::unique_ptr<frmMain> fenster;
    std::unique_ptr<QPushButton> wache;
};

void tst_SperrTakt::initTestCase()
{
    // As when a screen reader is listening; the offscreen platform has no bridge to do it.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QVERIFY(QAccessible::isActive());
    QAccessible::installUpdateHandler(aufzeichnen);
    SperrTakt::einrichten();
}

void tst_SperrTakt::init()
{
    fenster = std::make_unique<frmMain>();
    QVERIFY(zeigenUndAktivieren(fenster.get()));
    wache = std::make_unique<QPushButton>();
    wache->setObjectName(QStringLiteral("wache"));
    QVERIFY(taktAbwarten());
    gehoert.clear();
}

void tst_SperrTakt::cleanup()
{
    fenster.reset();
    wache.reset();
}

bool tst_SperrTakt::taktAbwarten()
{
    const int vorher = sperren(QStringLiteral("wache"));
    wache->setEnabled(!wache->isEnabled());
    return QTest::qWaitFor([&] { return sperren(QStringLiteral("wache")) > vorher; });
}

void tst_SperrTakt::bereich(const char *option, const QString &bis)
{
    element<QLineEdit>("Text1")->setText(QStringLiteral("0"));
    element<QLineEdit>("Text2")->setText(bis);
    element<QRadioButton>(option)->setChecked(true);
}

void tst_SperrTakt::kurzerLaufUngemeldet_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("bis");
    QTest::newRow("sehr schnell, 0 to 99999") << "Option3"
                                              << "99999";
    QTest::newRow("schnell, 0 to 100") << "Option2"
                                       << "100";
    QTest::newRow("langsam, 0 to 100") << "Option1"
                                       << "100";
}

void tst_SperrTakt::kurzerLaufUngemeldet()
{
    // Locked and unlocked within milliseconds, the focus parked on the window and handed back to
    // "Berechnen": nothing a reader could use, and 42 events.
    QFETCH(QString, option);
    QFETCH(QString, bis);
    bereich(qPrintable(option), bis);
    element("cmdBerechnen")->setFocus(Qt::TabFocusReason);
    QVERIFY(taktAbwarten());
    gehoert.clear();
    QTest::keyClick(element("cmdBerechnen"), Qt::Key_Space);
    QVERIFY(element<QLabel>("Label5")->text().endsWith(QStringLiteral(" Ziffern")));
    QVERIFY(element("cmdBerechnen")->hasFocus());
    QVERIFY(taktAbwarten());
    for (const QString &name : gesperrte)
        QVERIFY2(sperren(name) == 0, qPrintable(name));
    QVERIFY(std::none_of(gehoert.cbegin(), gehoert.cend(),
                         [](const Gehoert &g) { return g.typ == QAccessible::Focus; }));
    // What the run does tell still goes out.
    QVERIFY(std::any_of(gehoert.cbegin(), gehoert.cend(), [](const Gehoert &g) {
        return g.name == QLatin1String("Label5") && g.typ == QAccessible::NameChanged;
    }));
}

void tst_SperrTakt::kurzerLaufVomFeld()
{
    // Started by Enter in a field, a short run ends with the focus on "Berechnen": that move is
    // told, and the window it waited on in between is not.
    bereich("Option3", QStringLiteral("99999"));
    auto *feld = element<QLineEdit>("Text2");
    feld->setFocus(Qt::TabFocusReason);
    QVERIFY(taktAbwarten());
    gehoert.clear();
    QTest::keyClick(feld, Qt::Key_Return);
    QCOMPARE(element<QLabel>("Label5")->text(), QStringLiteral("50000 Ziffern"));
    QVERIFY(taktAbwarten());
    QStringList fokusse;
    for (const Gehoert &g : std::as_const(gehoert))
        if (g.typ == QAccessible::Focus)
            fokusse << g.name;
    QCOMPARE(fokusse, QStringList{QStringLiteral("cmdBerechnen")});
}

void tst_SperrTakt::langerLaufGemeldet()
{
    bereich("Option1", QStringLiteral("99999"));
    auto *balken = element<FortschrittsBalken>("ProgressBar1");
    QStringList ungemeldet;
    BeiBalkenstand mittendrin(balken, 5000.0f, [&] {
        // From inside the run: a lock that lasts is told while it lasts, each control once.
        if (!taktAbwarten())
            ungemeldet << QStringLiteral("(the pace never came)");
        for (const QString &name : gesperrte)
            if (sperren(name) != 1)
                ungemeldet << name;
        // So is the focus that waits on the window while the controls are locked.
        if (ersterFokus(QStringLiteral("frmMain")) < 0)
            ungemeldet << QStringLiteral("the focus on the window");
    });
    mittendrin.start();
    QTest::mouseClick(element("cmdBerechnen"), Qt::LeftButton);
    QCOMPARE(element<QLabel>("Label5")->text(), QStringLiteral("50000 Ziffern"));
    QVERIFY(!mittendrin.isActive());
    QVERIFY2(ungemeldet.isEmpty(), qPrintable(ungemeldet.join(", ")));

    // The unlocking as well, once the pace has come.
    QVERIFY(taktAbwarten());
    for (const QString &name : gesperrte)
        QVERIFY2(sperren(name) == 2, qPrintable(name));
}

void tst_SperrTakt::fokusNachFreigabe()
{
    // A reader that meets a control with the focus has heard that it is enabled: "Abbrechen",
    // which Tab reaches as the run starts, and "Berechnen" at the end.
    bereich("Option2", QStringLiteral("99999"));
    auto *balken = element<FortschrittsBalken>("ProgressBar1");
    BeiBalkenstand gleichNachDemStart(
        balken, 1.0f, [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); });
    gleichNachDemStart.start();
    QTest::mouseClick(element("cmdBerechnen"), Qt::LeftButton);
    QCOMPARE(element<QLabel>("Label5")->text(), QStringLiteral("50000 Ziffern"));
    QVERIFY(!gleichNachDemStart.isActive());

    const qsizetype abbrechenFokus = ersterFokus(QStringLiteral("cmdAbbrechen"));
    QVERIFY(abbrechenFokus >= 0);
    const qsizetype abbrechenFrei = ersteSperre(QStringLiteral("cmdAbbrechen"));
    QVERIFY(abbrechenFrei >= 0);
    QVERIFY(abbrechenFrei < abbrechenFokus);

    const qsizetype berechnenFokus = ersterFokus(QStringLiteral("cmdBerechnen"), abbrechenFokus);
    QVERIFY(berechnenFokus >= 0);
    const qsizetype berechnenFrei = ersteSperre(QStringLiteral("cmdBerechnen"),
                                                ersteSperre(QStringLiteral("cmdBerechnen")) + 1);
    QVERIFY(berechnenFrei >= 0);
    QVERIFY(berechnenFrei < berechnenFokus);
}

void tst_SperrTakt::entfernterKnopf()
{
    // A control that goes while its change is held back is not told of, nor asked about.
    auto knopf = std::make_unique<QPushButton>(fenster.get());
    knopf->setObjectName(QStringLiteral("kurzlebig"));
    knopf->show();
    knopf->setEnabled(false);
    knopf.reset();
    QVERIFY(taktAbwarten());
    QCOMPARE(sperren(QStringLiteral("kurzlebig")), 0);
    QVERIFY(std::none_of(gehoert.cbegin(), gehoert.cend(), [](const Gehoert &g) {
        return g.typ == QAccessible::StateChanged && g.name.isEmpty();
    }));
}

QTEST_MAIN(tst_SperrTakt)
#include "tst_sperrtakt.moc"
