// The icon files in the tree are made by a development tool and committed; this catches a change
// of the drawing that was not followed by drawing the files again (scripts/symbole).
#include "anwendung.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QtTest>

class tst_Symbole : public QObject
{
    Q_OBJECT
private slots:
    void pngDateien_data();
    void pngDateien();
    void icoDatei();
};

namespace
{

// Largest difference in any channel of any pixel; the antialiasing of two builds of the raster
// engine may differ by a step, a changed drawing by far more.
int abstand(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int groesste = 0;
    for (int zeile = 0; zeile < x.height(); ++zeile)
        for (int spalte = 0; spalte < x.width(); ++spalte) {
            const QRgb p = x.pixel(spalte, zeile);
            const QRgb q = y.pixel(spalte, zeile);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q),
                          qAlpha(p) - qAlpha(q)})
                groesste = std::max(groesste, std::abs(d));
        }
    return groesste;
}

} // namespace

void tst_Symbole::pngDateien_data()
{
    QTest::addColumn<int>("groesse");
    // Every size an icon theme is given, and none missing that the ico needs.
    for (int groesse : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%d", groesse) << groesse;
}

void tst_Symbole::pngDateien()
{
    QFETCH(int, groesse);
    const QImage datei(QDir(QStringLiteral(KARDOLIN_SYMBOLE))
                           .filePath(QStringLiteral("kardolin-%1.png").arg(groesse)));
    QVERIFY2(!datei.isNull(), "missing icon file");
    QCOMPARE(datei.size(), QSize(groesse, groesse));
    QVERIFY(abstand(datei, anwendung::symbolBild(groesse)) <= 2);
}

void tst_Symbole::icoDatei()
{
    // An .ico starts with reserved 0, type 1 and the number of pictures, each entry naming its size
    // (0 for 256).
    QFile ico(QDir(QStringLiteral(KARDOLIN_SYMBOLE)).filePath(QStringLiteral("kardolin.ico")));
    QVERIFY(ico.open(QIODevice::ReadOnly));
    const QByteArray daten = ico.readAll();
    QVERIFY(daten.size() > 6);
    QCOMPARE(daten.left(4), QByteArray("\0\0\1\0", 4));
    const int anzahl = quint8(daten[4]) | quint8(daten[5]) << 8;
    QList<int> groessen;
    for (int k = 0; k < anzahl; ++k) {
        const int breite = quint8(daten[6 + 16 * k]);
        groessen << (breite == 0 ? 256 : breite);
    }
    QCOMPARE(groessen, (QList<int>{16, 32, 48, 256}));

    // The pictures themselves: the program's and the installer's icon on Windows must show what
    // the program draws, not an older drawing of the same sizes.
    QImageReader leser(ico.fileName(), "ico");
    QCOMPARE(leser.imageCount(), anzahl);
    for (int k = 0; k < anzahl; ++k) {
        QVERIFY(leser.jumpToImage(k));
        const QImage bild = leser.read();
        QVERIFY2(!bild.isNull(), qPrintable(leser.errorString()));
        QCOMPARE(bild.width(), groessen.at(k));
        QVERIFY2(abstand(bild, anwendung::symbolBild(bild.width())) <= 2,
                 qPrintable(QStringLiteral("picture %1 x %1").arg(bild.width())));
    }
}

QTEST_MAIN(tst_Symbole)
#include "tst_symbole.moc"
