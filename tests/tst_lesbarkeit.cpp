#include "dunklepalette.h"
#include "fensterpruefung.h"
#include "frmabout.h"
#include "frmmain.h"
#include "kontrast.h"
#include "listenanzeige.h"
#include "voraussetzung.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

namespace
{

// A text of a window: its colour and the colour it is drawn on, as the palette gives them, and
// for the labels the place where it is painted.
struct Textstelle {
    QString name;
    QColor vorn;
    QColor hinten;
    QRect ort;
};

// What a window showed while it was open: its texts and its painted picture, and whether it was
// the active window then, so that its colours are those of the palette's Active group.
struct Fensterbild {
    QList<Textstelle> texte;
    QImage bild;
    QList<QPair<QString, QFont>> schriften;
    bool aktiv = false;
};

// Waits until the widget's window is the application's active window, the one whose widgets
// QWidget::palette() gives in the Active colour group. QTest::qWaitForWindowActive() is not
// enough for a dialog: QWindow::isActive() is already true for a window whose transient parent
// has the focus, so it returns while the main window is still active and the dialog would be
// read, and painted, in the Inactive colours.
bool wirdAktiv(QWidget *fenster)
{
    return QTest::qWaitFor([fenster] { return fenster->isActiveWindow(); });
}

// The colour a widget is drawn on: that of the nearest widget, itself included, that fills its
// background; a window always does.
QColor hintergrund(const QWidget *w)
{
    for (const QWidget *p = w; p; p = p->parentWidget())
        if (p->autoFillBackground() || p->isWindow())
            return p->palette().color(p->backgroundRole());
    return QColor();
}

Fensterbild aufnehmen(QWidget *fenster)
{
    Fensterbild aufnahme;
    aufnahme.aktiv = fenster->isActiveWindow();
    aufnahme.bild = fenster->grab().toImage();
    for (QWidget *w : fenster->findChildren<QWidget *>()) {
        // Disabled controls ask for no contrast: they say they cannot be used.
        if (!w->isVisibleTo(fenster) || !w->isEnabled())
            continue;
        const QString name = w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className())
                                                       : w->objectName();
        const QPalette &p = w->palette();
        const QRect innen(w->mapTo(fenster, w->contentsRect().topLeft()), w->contentsRect().size());
        QString text;
        Textstelle stelle{name, p.color(w->foregroundRole()), hintergrund(w), QRect()};
        if (auto *label = qobject_cast<QLabel *>(w)) {
            text = label->text();
            stelle.ort = innen;
        } else if (auto *liste = qobject_cast<ListenAnzeige *>(w)) {
            text = liste->text();
            stelle.ort = innen;
        } else if (auto *rahmen = qobject_cast<QGroupBox *>(w)) {
            text = rahmen->title();
            stelle.vorn = p.color(QPalette::WindowText);
            stelle.hinten = hintergrund(w->parentWidget());
        } else if (auto *knopf = qobject_cast<QPushButton *>(w)) {
            text = knopf->text();
            stelle.vorn = p.color(QPalette::ButtonText);
            stelle.hinten = p.color(QPalette::Button);
        } else if (auto *option = qobject_cast<QRadioButton *>(w)) {
            text = option->text();
        } else if (auto *feld = qobject_cast<QLineEdit *>(w)) {
            text = feld->text();
            stelle.vorn = p.color(QPalette::Text);
            stelle.hinten = p.color(QPalette::Base);
        }
        if (text.isEmpty())
            continue;
        aufnahme.texte << stelle;
        aufnahme.schriften << qMakePair(name, w->font());
    }
    return aufnahme;
}

// The contrast as painted: the commonest colour of the place is the background, and the pixel
// that stands out most from it is where the text is drawn in full.
double gezeichneterKontrast(const QImage &bild, const QRect &ort)
{
    QHash<QRgb, int> anzahl;
    const QRect flaeche = ort.intersected(bild.rect());
    for (int y = flaeche.top(); y <= flaeche.bottom(); ++y)
        for (int x = flaeche.left(); x <= flaeche.right(); ++x)
            ++anzahl[bild.pixel(x, y) | 0xff000000u];
    QRgb hinten = 0;
    int meiste = 0;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
        if (it.value() > meiste) {
            meiste = it.value();
            hinten = it.key();
        }
    double groesster = 1.0;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
        groesster = std::max(groesster, kontrastVerhaeltnis(QColor(it.key()), QColor(hinten)));
    return groesster;
}

const QString programmFamilie = QStringLiteral("Liberation Sans");

} // namespace

// Every text of both windows and of the program's message box reads well in light and dark
// themes, and the windows' text is at least 8 pt.
class tst_Lesbarkeit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void kontrast_data();
    void kontrast();
    void schriftgroesse_data();
    void schriftgroesse();
    void fokusAufBerechnen_data();
    void fokusAufBerechnen();

private:
    // Shows the window and takes its picture: the main window after a slow run, so that the
    // result and the list hold text; the About dialog and the message box as "Hilfe" and a range
    // the wrong way round open them.
    Fensterbild zeigen(const QString &fenster);
    // Sets the style and palette of the theme; false where the style is not installed.
    bool themaSetzen(const QString &thema);

    QString anfangsStil;
    QPalette anfangsFarben;
    std::unique_ptr<DialogWaechter> waechter;
};

void tst_Lesbarkeit::initTestCase()
{
    anfangsStil = QApplication::style()->name();
    anfangsFarben = QApplication::palette();
}

void tst_Lesbarkeit::init()
{
    waechter = std::make_unique<DialogWaechter>();
}

void tst_Lesbarkeit::cleanup()
{
    pruefeAufgeraeumt(*waechter);
    waechter.reset();
    QApplication::setStyle(QStyleFactory::create(anfangsStil));
    QApplication::setPalette(anfangsFarben);
}

bool tst_Lesbarkeit::themaSetzen(const QString &thema)
{
    if (thema == QLatin1String("hell") || thema == QLatin1String("dunkel")) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(thema == QLatin1String("hell")
                                     ? QApplication::style()->standardPalette()
                                     : dunklePalette());
        return true;
    }
    QStyle *stil = QStyleFactory::create(thema);
    if (!stil)
        return false;
    QApplication::setStyle(stil);
    QApplication::setPalette(stil->standardPalette());
    return true;
}

Fensterbild tst_Lesbarkeit::zeigen(const QString &fenster)
{
    Fensterbild aufnahme;
    frmMain haupt;
    haupt.show();
    haupt.activateWindow();
    if (!wirdAktiv(&haupt))
        return aufnahme;
    auto *berechnen = finde<QPushButton>(&haupt, "cmdBerechnen");
    if (fenster == QLatin1String("frmMain")) {
        QTest::mouseClick(berechnen, Qt::LeftButton);
        const auto *ergebnis = finde<QLabel>(&haupt, "Label5");
        if (!QTest::qWaitFor([&] { return berechnen->isEnabled() && !ergebnis->text().isEmpty(); },
                             60000))
            return aufnahme;
        aufnahme = aufnehmen(&haupt);
    } else {
        // Read once it is the active window: styles paint an inactive window in other colours,
        // and a busy machine may take a moment to move the activation from the main window.
        waechter->erwarten([&](QWidget *modal) {
            if (wirdAktiv(modal))
                aufnahme = aufnehmen(modal);
        });
        if (fenster == QLatin1String("frmAbout")) {
            QTest::mouseClick(finde<QPushButton>(&haupt, "cmdHilfe"), Qt::LeftButton);
        } else {
            finde<QLineEdit>(&haupt, "Text1")->setText(QStringLiteral("200"));
            QTest::mouseClick(berechnen, Qt::LeftButton);
        }
    }
    haupt.close();
    return aufnahme;
}

namespace
{

// "hell" and "dunkel" are Fusion with its own and with a dark palette; the others are styles with
// their palettes: Windows's own where the program runs on Windows, adwaita-qt6's on Linux.
QStringList themenDiesesSystems()
{
    QStringList themen{QStringLiteral("hell"), QStringLiteral("dunkel")};
    if (QSysInfo::productType() == QLatin1String("windows"))
        themen << QStringLiteral("windowsvista");
    else
        themen << QStringLiteral("Adwaita") << QStringLiteral("Adwaita-Dark")
               << QStringLiteral("Adwaita-HighContrast")
               << QStringLiteral("Adwaita-HighContrastInverse");
    return themen;
}

} // namespace

void tst_Lesbarkeit::kontrast_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QString>("thema");
    const QStringList themen = themenDiesesSystems();
    for (const QString &thema : themen)
        for (const char *fenster : {"frmMain", "frmAbout", "Meldung"})
            QTest::addRow("%s, %s", fenster, qPrintable(thema)) << fenster << thema;
}

void tst_Lesbarkeit::kontrast()
{
    QFETCH(QString, fenster);
    QFETCH(QString, thema);
    KARDOLIN_VORAUSSETZUNG(themaSetzen(thema),
                           "this style is not on this system (adwaita-qt6 on Linux, windowsvista "
                           "on Windows)");

    const Fensterbild aufnahme = zeigen(fenster);
    QVERIFY2(!aufnahme.texte.isEmpty(), "the window showed no text");
    QVERIFY2(aufnahme.aktiv, "the window was not the active window when it was read");
    QStringList zuSchwach;
    double kleinster = 21.0;
    QString kleinsterOrt;
    for (const Textstelle &stelle : aufnahme.texte) {
        const double verhaeltnis = kontrastVerhaeltnis(stelle.vorn, stelle.hinten);
        if (verhaeltnis < kleinster) {
            kleinster = verhaeltnis;
            kleinsterOrt = stelle.name;
        }
        if (verhaeltnis < lesbarerKontrast)
            zuSchwach << QStringLiteral("%1: %2 on %3 is %4:1")
                             .arg(stelle.name, stelle.vorn.name(), stelle.hinten.name())
                             .arg(verhaeltnis, 0, 'f', 2);
        if (stelle.ort.isEmpty())
            continue;
        const double gezeichnet = gezeichneterKontrast(aufnahme.bild, stelle.ort);
        if (gezeichnet < lesbarerKontrast)
            zuSchwach
                << QStringLiteral("%1 painted at %2:1").arg(stelle.name).arg(gezeichnet, 0, 'f', 2);
    }
    qInfo("lowest contrast %.2f:1 (%s) of %d texts", kleinster, qPrintable(kleinsterOrt),
          int(aufnahme.texte.size()));
    QVERIFY2(zuSchwach.isEmpty(), qPrintable(zuSchwach.join(QStringLiteral("; "))));
}

void tst_Lesbarkeit::schriftgroesse_data()
{
    QTest::addColumn<QString>("fenster");
    for (const char *fenster : {"frmMain", "frmAbout", "Meldung"})
        QTest::newRow(fenster) << fenster;
}

void tst_Lesbarkeit::schriftgroesse()
{
    QFETCH(QString, fenster);
    // On Windows the windows keep the system's dialog face, which the layout was drawn for; its
    // size there is Windows's own (the tests under Wine have only a stand-in face, which the
    // fitting makes smaller). Elsewhere the program brings a face that holds at 8 pt and more.
    const bool eigeneSchrift = QSysInfo::productType() != QLatin1String("windows");
    if (eigeneSchrift)
        KARDOLIN_VORAUSSETZUNG(
            QFontDatabase::hasFamily(programmFamilie),
            "Liberation Sans is not installed (Debian package fonts-liberation2 on Debian 12, "
            "fonts-liberation on 13)");

    const Fensterbild aufnahme = zeigen(fenster);
    QVERIFY2(!aufnahme.schriften.isEmpty(), "the window showed no text");
    for (const auto &[name, schrift] : aufnahme.schriften) {
        if (!eigeneSchrift) {
            QCOMPARE(QFontInfo(schrift).family(), QFontInfo(QApplication::font()).family());
            continue;
        }
        QCOMPARE(QFontInfo(schrift).family(), programmFamilie);
        QVERIFY2(schrift.pointSizeF() >= 8.0,
                 qPrintable(QStringLiteral("%1: %2 pt").arg(name).arg(schrift.pointSizeF())));
    }
    qInfo("%s pt", qPrintable(QString::number(aufnahme.schriften.first().second.pointSizeF())));
}

void tst_Lesbarkeit::fokusAufBerechnen_data()
{
    QTest::addColumn<QString>("thema");
    const QStringList themen = themenDiesesSystems();
    for (const QString &thema : themen)
        QTest::newRow(qPrintable(thema)) << thema;
}

void tst_Lesbarkeit::fokusAufBerechnen()
{
    // After every run the focus sits on "Berechnen"; a keyboard user must see it there, on the
    // button that stays the default button with the focus and without it.
    QFETCH(QString, thema);
    KARDOLIN_VORAUSSETZUNG(themaSetzen(thema),
                           "this style is not on this system (adwaita-qt6 on Linux, windowsvista "
                           "on Windows)");
    frmMain haupt;
    haupt.show();
    haupt.activateWindow();
    QVERIFY(wirdAktiv(&haupt));
    auto *berechnen = finde<QPushButton>(&haupt, "cmdBerechnen");
    QVERIFY(!berechnen->hasFocus());
    QVERIFY(berechnen->isDefault());
    const QImage ohne = berechnen->grab().toImage();
    berechnen->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(berechnen->hasFocus());
    QVERIFY(berechnen->isDefault());
    const QImage mit = berechnen->grab().toImage();
    QVERIFY2(mit != ohne, "\"Berechnen\" looks the same with the keyboard focus and without it");
    // Away again, it looks as before.
    finde<QWidget>(&haupt, "Text1")->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!berechnen->hasFocus());
    QCOMPARE(berechnen->grab().toImage(), ohne);
}

QTEST_MAIN(tst_Lesbarkeit)
#include "tst_lesbarkeit.moc"
