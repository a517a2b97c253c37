#include "listenanzeige.h"

#include "listenzugang.h"
#include "zugangsfabrik.h"

#include <QAccessible>
#include <QPainter>
#include <QTextLayout>

ListenAnzeige::ListenAnzeige(QWidget *parent)
    : QFrame(parent), bildtakt(this, [this] {
          QAccessibleEvent event(this, QAccessible::NameChanged);
          QAccessible::updateAccessibility(&event);
      })
{
    zugangEinrichten<ListenAnzeige, ListenZugang>();
}

void ListenAnzeige::setText(const QString &text)
{
    inhalt = text;
    bildtakt.anfordern();
}

qsizetype ListenAnzeige::vorleseAnfang() const
{
    qsizetype anfang = 0;
    while (anfang < inhalt.size() && inhalt.at(anfang).isSpace())
        ++anfang;
    return anfang;
}

QString ListenAnzeige::vorlesetext() const
{
    // The whole list as a label would give it, up to about two hundred entries: the accessible
    // name goes over the bridge with every announcement, and a list of 50,000 entries would be
    // of no use to a listener and slow every run to a crawl.
    constexpr qsizetype grenze = 4000;
    QStringView text(inhalt);
    if (text.size() > grenze) {
        text = text.left(text.lastIndexOf(u'\n', grenze) + 1);
    } else if (!text.endsWith(u'\n')) {
        // A running list shows the first 300 characters of the whole, which mostly end inside an
        // entry; a reader gets whole entries only. A notice stands alone on its line.
        const qsizetype umbruch = text.lastIndexOf(u'\n');
        if (umbruch >= 0 && !text.left(umbruch).trimmed().isEmpty())
            text = text.left(umbruch + 1);
    }
    return text.mid(vorleseAnfang()).trimmed().toString();
}

QRect ListenAnzeige::zeichenRechteck(qsizetype stelle) const
{
    QRect rechteck;
    absaetzeLegen([&](const QTextLayout &absatz, qsizetype anfang, qreal oben) {
        const qsizetype imAbsatz = stelle - anfang;
        if (imAbsatz > absatz.text().size())
            return true;
        if (imAbsatz < 0)
            return false;
        for (int k = 0; k < absatz.lineCount(); ++k) {
            const QTextLine zeile = absatz.lineAt(k);
            if (imAbsatz < zeile.textStart() || imAbsatz > zeile.textStart() + zeile.textLength())
                continue;
            const qreal x = zeile.cursorToX(int(imAbsatz));
            const qreal weiter = imAbsatz < zeile.textStart() + zeile.textLength()
                                     ? zeile.cursorToX(int(imAbsatz) + 1)
                                     : x;
            rechteck = QRectF(contentsRect().left() + x, oben + zeile.y(), qMax(weiter - x, 1.0),
                              zeile.height())
                           .toAlignedRect();
            break;
        }
        return false;
    });
    return rechteck.intersected(contentsRect());
}

qsizetype ListenAnzeige::stelleBei(const QPoint &punkt) const
{
    qsizetype stelle = -1;
    absaetzeLegen([&](const QTextLayout &absatz, qsizetype anfang, qreal oben) {
        for (int k = 0; k < absatz.lineCount(); ++k) {
            const QTextLine zeile = absatz.lineAt(k);
            if (punkt.y() < oben + zeile.y() || punkt.y() >= oben + zeile.y() + zeile.height())
                continue;
            stelle = anfang + zeile.xToCursor(punkt.x() - contentsRect().left());
            return false;
        }
        return true;
    });
    return stelle;
}

QSize ListenAnzeige::sizeHint() const
{
    // The window places this label itself; its text must never drive a layout.
    return size();
}

void ListenAnzeige::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    bildtakt.gezeichnet();

    QPainter maler(this);
    maler.setPen(palette().color(foregroundRole()));
    const qreal links = contentsRect().left();
    absaetzeLegen([&](const QTextLayout &absatz, qsizetype, qreal oben) {
        absatz.draw(&maler, QPointF(links, oben));
        return true;
    });
}

void ListenAnzeige::absaetzeLegen(
    const std::function<bool(const QTextLayout &absatz, qsizetype anfang, qreal oben)> &besuchen)
    const
{
    const QRect flaeche = contentsRect();
    const qreal breite = flaeche.width();
    qreal y = flaeche.top();
    const qreal unten = flaeche.bottom() + 1;

    qsizetype anfang = 0;
    while (anfang <= inhalt.size() && y < unten) {
        qsizetype ende = inhalt.indexOf(u'\n', anfang);
        if (ende < 0)
            ende = inhalt.size();
        qsizetype zeilenEnde = ende;
        if (zeilenEnde > anfang && inhalt.at(zeilenEnde - 1) == u'\r')
            --zeilenEnde;

        QTextLayout absatz(inhalt.mid(anfang, zeilenEnde - anfang), font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        absatz.setTextOption(option);
        absatz.beginLayout();
        qreal hoehe = 0;
        // Stop laying out as soon as a line would start below the bottom edge.
        while (y + hoehe < unten) {
            QTextLine zeile = absatz.createLine();
            if (!zeile.isValid())
                break;
            zeile.setLineWidth(breite);
            zeile.setPosition(QPointF(0, hoehe));
            hoehe += zeile.height();
        }
        absatz.endLayout();
        if (!besuchen(absatz, anfang, y))
            return;
        y += hoehe;

        if (ende >= inhalt.size())
            break;
        anfang = ende + 1;
    }
}
