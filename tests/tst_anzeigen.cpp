#include "fortschrittsbalken.h"
#include "listenanzeige.h"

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
    QTest::addColumn<float>("min");
    QTest::addColumn<float>("max");
    QTest::addColumn<float>("bis");
    QTest::newRow("full range, to the end") << 0.0f << 100000.0f << 100000.0f;
    QTest::newRow("full range, stopped midway") << 0.0f << 100000.0f << 43210.0f;
    QTest::newRow("short range") << 7.0f << 12.0f << 10.0f;
    QTest::newRow("one number") << 5.0f << 6.0f << 6.0f;
}

void tst_Anzeigen::balkenHoltAuf()
{
    QFETCH(float, min);
    QFETCH(float, max);
    QFETCH(float, bis);
    balken->setzeMax(max);
    balken->setzeMin(min);
    // As a run does it: a value per number, the events processed now and then.
    for (float wert = min; wert <= bis; wert += 1.0f) {
        balken->setzeWert(wert);
        if (int(wert) % 97 == 0)
            QCoreApplication::processEvents();
    }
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

QTEST_MAIN(tst_Anzeigen)
#include "tst_anzeigen.moc"
