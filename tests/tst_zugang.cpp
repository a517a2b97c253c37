// What assistive technology reads of both windows, through Qt's accessibility interfaces, the
// same ones the platform bridges (AT-SPI, UI Automation) hand to a screen reader.
#include "fensterpruefung.h"
#include "frmabout.h"
#include "frmmain.h"
#include "keinsysinfo.h"
#include "linkempfang.h"
#include "orakel.h"

#include <QAccessible>
#include <QElapsedTimer>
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

// The change events the windows sent, as a bridge would receive them.
struct Ereignis {
    QString name;
    QAccessible::Event typ;
    QVariant wert;
};
QList<Ereignis> ereignisse;

void aufzeichnen(QAccessibleEvent *event)
{
    QVariant wert;
    if (event->type() == QAccessible::ValueChanged)
        wert = static_cast<QAccessibleValueChangeEvent *>(event)->value();
    ereignisse.append(
        {event->object() ? event->object()->objectName() : QString(), event->type(), wert});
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

} // namespace

class tst_Zugang : public QObject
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
    void infoDialog();

private:
    template <typename T = QWidget> T *control(const char *name) const
    {
        return finde<T>(fenster.get(), name);
    }
    void rechnen(const QString &von, const QString &bis);

    std::unique_ptr<frmMain> fenster;
    std::unique_ptr<ModalWaechter> waechter;
};

void tst_Zugang::initTestCase()
{
    // As when a screen reader is listening: Qt and the windows send change events only then.
    // The offscreen platform has no bridge that would switch this on; Qt's own tests do the same.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QVERIFY(QAccessible::isActive());
    QAccessible::installUpdateHandler(aufzeichnen);
}

void tst_Zugang::init()
{
    ereignisse.clear();
    waechter = std::make_unique<ModalWaechter>();
    fenster = std::make_unique<frmMain>();
    fenster->show();
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
}

void tst_Zugang::cleanup()
{
    fenster.reset();
    pruefeAufgeraeumt(*waechter);
    waechter.reset();
}

void tst_Zugang::rechnen(const QString &von, const QString &bis)
{
    control<QLineEdit>("Text1")->setText(von);
    control<QLineEdit>("Text2")->setText(bis);
    QTest::mouseClick(control("cmdBerechnen"), Qt::LeftButton);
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
    QWidget *widget = name == fenster->objectName() ? fenster.get() : control(qPrintable(name));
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
    QCOMPARE(namenDerBeziehung(zugang(control(qPrintable(label))), QAccessible::Labelled),
             benannte);
    // A field or the result names its label from its side too.
    if (benannte.size() == 1)
        QVERIFY(namenDerBeziehung(zugang(control(qPrintable(benannte.first()))), QAccessible::Label)
                    .contains(label));
}

void tst_Zugang::laufWirdAngesagt()
{
    rechnen(QStringLiteral("0"), QStringLiteral("100"));
    QCOMPARE(control<QLabel>("Label5")->text(), QStringLiteral("21 Ziffern"));

    // The bar's three floats, as numbers.
    QAccessibleValueInterface *wert = zugang(control("ProgressBar1"))->valueInterface();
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
    control<QLineEdit>("Text1")->setText(von);
    control<QLineEdit>("Text2")->setText(QStringLiteral("100"));
    ereignisse.clear();
    QTest::mouseClick(control("cmdBerechnen"), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>("Text1")->text(), gezeigt);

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
    QWidget *starter = control(qPrintable(start));
    starter->setFocus(Qt::TabFocusReason);
    ereignisse.clear();
    QTest::keyClick(starter, Qt::Key(taste));
    QCOMPARE(control<QLabel>("Label5")->text(), QStringLiteral("21 Ziffern"));

    QStringList fokus;
    for (const Ereignis &e : std::as_const(ereignisse))
        if (e.typ == QAccessible::Focus)
            fokus << e.name;
    QCOMPARE(fokus, (QStringList{QStringLiteral("frmMain"), QStringLiteral("cmdBerechnen")}));
}

void tst_Zugang::ansagenImBildtakt()
{
    // 100,000 numbers change the bar and 50,000 the list; a screen reader must not be flooded
    // with them, but hear about as often as the screen is repainted.
    QElapsedTimer uhr;
    uhr.start();
    rechnen(QStringLiteral("0"), QStringLiteral("99999"));
    const qint64 dauer = uhr.elapsed();
    QCOMPARE(control<QLabel>("Label5")->text(), QStringLiteral("50000 Ziffern"));
    const int hoechstens = int(dauer / 16) + 3;
    qInfo("run of %lld ms: %d list and %d bar announcements", dauer,
          anzahl(QStringLiteral("Label6"), QAccessible::NameChanged),
          anzahl(QStringLiteral("ProgressBar1"), QAccessible::ValueChanged));
    const int liste = anzahl(QStringLiteral("Label6"), QAccessible::NameChanged);
    const int balken = anzahl(QStringLiteral("ProgressBar1"), QAccessible::ValueChanged);
    QVERIFY2(liste >= 1 && liste <= hoechstens, qPrintable(QString::number(liste)));
    QVERIFY2(balken >= 1 && balken <= hoechstens, qPrintable(QString::number(balken)));

    // The list is read from its newest entry, whole entries only, but not all 50,000 of them.
    const QString gelesen = zugang(control("Label6"))->text(QAccessible::Name);
    QVERIFY2(gelesen.size() > 3000 && gelesen.size() <= 4000,
             qPrintable(QString::number(gelesen.size())));
    QVERIFY(orakel::liste(0, 99999, 1).startsWith(gelesen + QStringLiteral("\r\n")));
}

void tst_Zugang::infoDialog()
{
    LinkEmpfang empfang;
    NoSysInfo platform;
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
        static_cast<void>(empfang.links(name == QByteArray("Label4") ? 1 : 2));
    }
    const QList<QUrl> links = empfang.links(2);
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
