/*
 * Supplies the program's title, a message box that carries it, and an icon painted at run time.
 * The icon is made of pixmaps, so symbol() needs the application object to exist first.
 */
#include "anwendung.h"

#include <QFont>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>

namespace anwendung
{

QString titelText()
{
    return QString::fromUtf8(titel);
}

void meldung(QWidget *eltern, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, titelText(), text, QMessageBox::Ok, eltern);
    // Blocks until the user closes the box.
    box.exec();
}

namespace
{

// Drawn rather than shipped as a file so the icon needs no resource and stays crisp at both sizes.
QPixmap kachel(int groesse)
{
    QPixmap bild(groesse, groesse);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing, groesse > 16);
    // The half-pixel inset puts the one-pixel outline on whole pixels: at size 16 the path runs
    // from 0.5 to 15.5.
    const QRectF rahmen(0.5, 0.5, groesse - 1.0, groesse - 1.0);
    maler.setPen(QColor(0, 0, 128));
    maler.setBrush(QColor(0, 0, 160));
    maler.drawRoundedRect(rahmen, groesse / 6.0, groesse / 6.0);

    QFont schrift;
    schrift.setBold(true);
    // Set in pixels, so the digit keeps its share of the tile at any screen resolution: 12 of 16,
    // 24 of 32.
    schrift.setPixelSize(groesse * 3 / 4);
    maler.setFont(schrift);
    maler.setPen(QColor(255, 255, 0));
    maler.drawText(rahmen, Qt::AlignCenter, QStringLiteral("1"));
    return bild;
}

} // namespace

QIcon symbol()
{
    QIcon ergebnis;
    ergebnis.addPixmap(kachel(16));
    ergebnis.addPixmap(kachel(32));
    return ergebnis;
}

} // namespace anwendung
