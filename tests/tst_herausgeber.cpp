// The publisher's lines in the About dialog, as the build values were configured: built once with
// the build's own values and once with values holding every character a format treats specially.
#include "fensterpruefung.h"
#include "frmabout.h"
#include "keinsysinfo.h"

#include <QLabel>
#include <QtTest>

class tst_herausgeber : public QObject
{
    Q_OBJECT
private slots:
    void zeilen_data();
    void zeilen();
};

void tst_herausgeber::zeilen_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QByteArray>("erwartet");
    // Handed over as hex digits: a way of their own, apart from the string literals the dialog is
    // built with.
    QTest::newRow("name") << "Label1" << QByteArray::fromHex(KARDOLIN_HERAUSGEBER_HEX);
    QTest::newRow("copyright") << "Label6" << QByteArray::fromHex(KARDOLIN_COPYRIGHT_HEX);
}

void tst_herausgeber::zeilen()
{
    QFETCH(QString, label);
    QFETCH(QByteArray, erwartet);
    KeinSysInfo platform;
    frmAbout dialog(nullptr, &platform);
    QVERIFY(zeigenUndAktivieren(&dialog));
    const auto *zeile = finde<QLabel>(&dialog, qPrintable(label));
    QVERIFY(zeile);
    QCOMPARE(zeile->text(), QString::fromUtf8(erwartet));
}

QTEST_MAIN(tst_herausgeber)
#include "tst_herausgeber.moc"
