#include "fortschrittsbalken.h"
#include "listenanzeige.h"
#include "zeichenzaehler.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

// The bar and the list label repaint less often than their values change. What the screen shows
// must still catch up with the last value: compared here with a fresh rendering of the same state.
class tst_Anzeigen : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void balkenHoltAuf_data();
    void balkenHoltAuf();
    void listeHoltAuf();
    void langeListeZeigtDenAnfang();
    void zeichnetSeltenerAlsErGeaendertWird_data();
    void zeichnetSeltenerAlsErGeaendertWird();
    void mitteilungsWartezeit_data();
    void mitteilungsWartezeit();

private:
    QImage aufDemSchirm(QWidget *w) const
    {
        const QPixmap fenster = w->screen()->grabWindow(rahmen->winId());
        return fenster.copy(QRect(w->mapTo(rahmen.get(), QPoint()), w->size()))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    static QImage frisch(QWidget *w)
    {
        return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<QWidget> rahmen;
    FortschrittsBalken *balken = nullptr;
    ListenAnzeige *liste = nullptr;
};

void tst_Anzeigen::init()
{
    rahmen = std::make_unique<QWidget>();
    rahmen->setFixedSize(120, 220);
    balken = new FortschrittsBalken(rahmen.get());
    balken->setGeometry(8, 8, 89, 17);
    liste = new ListenAnzeige(rahmen.get());
    liste->setGeometry(8, 32, 89, 181);
    rahmen->show();
    QVERIFY(QTest::qWaitForWindowExposed(rahmen.get()));
}

void tst_Anzeigen::cleanup()
{
    rahmen.reset();
}

void tst_Anzeigen::balkenHoltAuf_data()
{
    // The bar is 89 pixels wide. A run that came before, over 0 to its end, leaves the bar full.
    QTest::addColumn<float>("vorherBis");
    QTest::addColumn<float>("min");
    QTest::addColumn<float>("max");
    QTest::addColumn<float>("bis");
    QTest::newRow("full range, to the end") << 0.0f << 0.0f << 100000.0f << 100000.0f;
    QTest::newRow("full range, stopped midway") << 0.0f << 0.0f << 100000.0f << 43210.0f;
    QTest::newRow("short range") << 0.0f << 7.0f << 12.0f << 10.0f;
    QTest::newRow("one number") << 0.0f << 5.0f << 6.0f << 6.0f;
    // 89 of 178 is 44.5 pixels, which rounds up: the last step crosses a pixel's edge exactly.
    QTest::newRow("stopped on a pixel's edge") << 0.0f << 0.0f << 178.0f << 89.0f;
    QTest::newRow("from 500, stopped on a pixel's edge") << 0.0f << 500.0f << 678.0f << 589.0f;
    // Every value of the new range would fill the whole bar in the old one.
    QTest::newRow("after a short run, stopped on a pixel's edge")
        << 10.0f << 20.0f << 198.0f << 109.0f;
    QTest::newRow("after a long run, one number") << 100000.0f << 5.0f << 6.0f << 5.0f;
}

void tst_Anzeigen::balkenHoltAuf()
{
    QFETCH(float, vorherBis);
    QFETCH(float, min);
    QFETCH(float, max);
    QFETCH(float, bis);
    if (vorherBis > 0.0f) {
        balken->setzeMax(vorherBis);
        balken->setzeMin(0.0f);
        for (float wert = 0.0f; wert <= vorherBis; wert += 1.0f)
            balken->setzeWert(wert);
        QTRY_COMPARE(aufDemSchirm(balken), frisch(balken));
    }
    balken->setzeMax(max);
    balken->setzeMin(min);
    // As a run does it: a value per number, the events processed now and then.
    for (float wert = min; wert < bis; wert += 1.0f) {
        balken->setzeWert(wert);
        if (int(wert) % 97 == 0)
            QCoreApplication::processEvents();
    }
    // Once all that is painted, the last value alone must still ask for its repaint where it
    // changes the bar; otherwise a repaint still waiting would show it anyway.
    QTRY_COMPARE(aufDemSchirm(balken), frisch(balken));
    balken->setzeWert(bis);
    QCOMPARE(balken->wert(), bis);
    QTRY_COMPARE(aufDemSchirm(balken), frisch(balken));
    if (bis == max) {
        const QImage voll = frisch(balken);
        balken->setzeWert(min);
        QVERIFY(frisch(balken) != voll);
    }
}

void tst_Anzeigen::listeHoltAuf()
{
    QString text;
    for (int k = 0; k < 2000; ++k) {
        text.prepend(QStringLiteral("Zahl: %1 Zi.: 1\r\n").arg(k));
        liste->setText(text.left(300));
        // The text is current at once, however seldom it is painted.
        QCOMPARE(liste->text(), text.left(300));
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE(aufDemSchirm(liste), frisch(liste));
}

void tst_Anzeigen::langeListeZeigtDenAnfang()
{
    QString lang;
    for (int k = 40000; k >= 0; --k)
        lang += QStringLiteral("Zahl: %1 Zi.: 1\r\n").arg(k);
    const QString kurz = lang.left(400);
    liste->setText(kurz);
    const QImage kurzBild = frisch(liste);
    liste->setText(lang);
    // Only what fits is drawn: the long list looks exactly like its head.
    QCOMPARE(frisch(liste), kurzBild);
    QCOMPARE(liste->text(), lang);
    liste->setText(QString());
    QVERIFY(frisch(liste) != kurzBild);
}

void tst_Anzeigen::zeichnetSeltenerAlsErGeaendertWird_data()
{
    QTest::addColumn<bool>("istBalken");
    QTest::addColumn<int>("aenderungen");
    QTest::newRow("bar, a value per number") << true << 20000;
    QTest::newRow("list, an entry per number") << false << 2000;
}

void tst_Anzeigen::zeichnetSeltenerAlsErGeaendertWird()
{
    QFETCH(bool, istBalken);
    QFETCH(int, aenderungen);
    QWidget *anzeige = istBalken ? static_cast<QWidget *>(balken) : liste;
    balken->setzeMax(float(aenderungen));
    balken->setzeMin(0.0f);
    // What showing the window asked for is painted before counting starts.
    QTRY_COMPARE(aufDemSchirm(anzeige), frisch(anzeige));

    ZeichenZaehler zaehler(anzeige);
    QElapsedTimer uhr;
    uhr.start();
    QString text;
    // As the slow run does it: a change per number, the events processed after each.
    for (int k = 1; k <= aenderungen; ++k) {
        if (istBalken) {
            balken->setzeWert(float(k));
        } else {
            text.prepend(QStringLiteral("Zahl: %1 Zi.: 1\r\n").arg(k));
            liste->setText(text.left(300));
        }
        QCoreApplication::processEvents();
    }
    const qint64 ms = uhr.elapsed();

    // At most one paint per screen refresh of 16 ms, however long the loop took; one per 8 ms is
    // allowed because a coarse timer may fire a little early. Painting on every change gives a
    // paint per number, far more than this unless each number took longer than that.
    const qint64 grenze = 2 + ms / 8;
    QVERIFY2(zaehler.anzahl <= grenze,
             qPrintable(QStringLiteral("%1 paints for %2 changes in %3 ms")
                            .arg(zaehler.anzahl)
                            .arg(aenderungen)
                            .arg(ms)));
    // The last change still reaches the screen.
    QTRY_COMPARE(aufDemSchirm(anzeige), frisch(anzeige));
}

void tst_Anzeigen::mitteilungsWartezeit_data()
{
    // Since the last announcement: the time passed and the program's own processor time, in ms.
    QTest::addColumn<qint64>("vergangen");
    QTest::addColumn<qint64>("gerechnet");
    QTest::addColumn<qint64>("warten");
    QTest::newRow("half a second, most of it computing") << 500LL << 400LL << 0LL;
    QTest::newRow("just short of half a second") << 499LL << 499LL << 1LL;
    QTest::newRow("too soon") << 200LL << 200LL << 300LL;
    // A program held to a few per cent of the processor: its own time decides.
    QTest::newRow("a second, little of it computing") << 1000LL << 40LL << 360LL;
    QTest::newRow("ten seconds, nothing computed") << 10000LL << 0LL << 0LL;
    QTest::newRow("close to ten seconds") << 9900LL << 0LL << 100LL;
}

void tst_Anzeigen::mitteilungsWartezeit()
{
    QFETCH(qint64, vergangen);
    QFETCH(qint64, gerechnet);
    QFETCH(qint64, warten);
    QCOMPARE(Bildtakt::mitteilungsWartezeit(vergangen, gerechnet), warten);
}

QTEST_MAIN(tst_Anzeigen)
#include "tst_anzeigen.moc"
