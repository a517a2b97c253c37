#include "anwendung.h"

#include "fensterleiste.h"
#include "fensterunterpopup.h"
#include "festegroesse.h"

#include "qtuebersetzung.h"
#include "schriftwahl.h"
#include "zentrierer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTranslator>

namespace anwendung
{

QString titelText()
{
    return QString::fromUtf8(titel);
}

void einrichten()
{
    QApplication::setApplicationName(titelText());
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(versionMajor).arg(versionMinor).arg(versionRevision));
    QApplication::setWindowIcon(symbol());
    QGuiApplication::setDesktopFileName(QString::fromUtf8(anwendungsId));
    qtDeutsch();
    // Menus and tooltips are windows of their own and take the application's face, not the
    // windows'; with only the fonts the package brings, the system's sans-serif was a typewriter.
    QApplication::setFont(schrift::programmschrift(QApplication::font()));
    FensterUnterPopup::einrichten();
}

void qtDeutsch()
{
    // The program speaks German whatever the system's language, so Qt's own words (a field's
    // context menu, key names, standard buttons) must too. Without the catalogue they stay
    // English, which is no reason to stop or to complain.
    auto *katalog = new QTranslator(qApp);
    if (katalog->load(QStringLiteral("qtbase_de"), qtuebersetzung::ordner()))
        QCoreApplication::installTranslator(katalog);
    else
        delete katalog;
}

void meldung(QWidget *eltern, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, titelText(), text, QMessageBox::Ok, eltern);
    // In the face of the windows; the box lays itself out, so it keeps the system's size.
    box.setFont(schrift::programmschrift(box.font()));
    // A plain box: styles that put icons on dialog buttons would give OK one, and the box keeps a
    // gap on the left where an icon would stand.
    for (QAbstractButton *knopf : box.buttons())
        knopf->setIcon(QIcon());
    if (auto *raster = qobject_cast<QGridLayout *>(box.layout()))
        if (QLayoutItem *luecke = raster->itemAtPosition(0, 0); luecke && luecke->spacerItem()) {
            raster->removeItem(luecke);
            delete luecke;
            // The emptied column neither keeps the text apart nor takes a share of a wider box.
            raster->setHorizontalSpacing(0);
            raster->setColumnStretch(1, 1);
        }
    // Qt centres a dialog's client area on its owner, which puts the box a title bar too high;
    // the windows are centred by their outer frames, and so is the box.
    if (eltern)
        Zentrierer::aufBesitzerZentrieren(&box, eltern->window());
    // The box fixes its own size when shown; a window manager's full screen or maximise would
    // still spread it over the screen, its text and OK in a corner.
    FesteGroesse::halten(&box);
    ausDerFensterleiste(&box);
    box.exec();
}

QImage symbolBild(int groesse)
{
    // The same picture as kardolin.svg, on a 32-unit grid: a blue tile with a yellow "1". Drawn
    // rather than loaded, so it needs no resource and no font and stays crisp at every size.
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing, groesse > 16);
    maler.scale(groesse / 32.0, groesse / 32.0);
    maler.setPen(QPen(QColor(0, 0, 128), 1.0));
    maler.setBrush(QColor(0, 0, 160));
    maler.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);

    QPainterPath eins;
    eins.moveTo(17, 5);
    for (const QPointF &punkt :
         {QPointF(20, 5), QPointF(20, 25), QPointF(23, 25), QPointF(23, 28), QPointF(11, 28),
          QPointF(11, 25), QPointF(15, 25), QPointF(15, 10), QPointF(11, 12), QPointF(11, 9)})
        eins.lineTo(punkt);
    eins.closeSubpath();
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(255, 255, 0));
    maler.drawPath(eins);
    return bild;
}

QIcon symbol()
{
    QIcon ergebnis;
    ergebnis.addPixmap(QPixmap::fromImage(symbolBild(16)));
    ergebnis.addPixmap(QPixmap::fromImage(symbolBild(32)));
    return ergebnis;
}

} // namespace anwendung
