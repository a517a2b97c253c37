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

QString ListenAnzeige::vorlesetext() const
{
    // The whole list as a label would give it, up to about two hundred entries: the accessible
    // name goes over the bridge with every announcement, and a list of 50,000 entries would be
    // of no use to a listener and slow every run to a crawl.
    constexpr qsizetype grenze = 4000;
    if (inhalt.size() <= grenze)
        return inhalt.trimmed();
    return inhalt.left(inhalt.lastIndexOf(u'\n', grenze) + 1).trimmed();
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
        absatz.draw(&maler, QPointF(flaeche.left(), y));
        y += hoehe;

        if (ende >= inhalt.size())
            break;
        anfang = ende + 1;
    }
}
