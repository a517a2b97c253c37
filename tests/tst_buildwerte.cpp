#include "buildwerte.h"

#include <QtTest>

// The publisher's data come from the build as generated string literals; these are made the same
// way from awkward values.
class tst_BuildWerte : public QObject
{
    Q_OBJECT
private slots:
    void werte_data();
    void werte();
};

void tst_BuildWerte::werte_data()
{
    QTest::addColumn<QString>("erhalten");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("quotes and backslashes")
        << QString::fromUtf8(buildwerte::zitat) << QStringLiteral("Er sagte \"C:\\Pfad\\\" ;$x");
    QTest::newRow("letters beyond ASCII")
        << QString::fromUtf8(buildwerte::umlaute) << QStringLiteral("Grüße aus Köln – ©");
    QTest::newRow("hex digits after an escape")
        << QString::fromUtf8(buildwerte::hex) << QStringLiteral("ß1f");
    QTest::newRow("empty") << QString::fromUtf8(buildwerte::leer) << QString();
}

void tst_BuildWerte::werte()
{
    QFETCH(QString, erhalten);
    QFETCH(QString, erwartet);
    QCOMPARE(erhalten, erwartet);
}

QTEST_APPLESS_MAIN(tst_BuildWerte)
#include "tst_buildwerte.moc"
