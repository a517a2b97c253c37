#include "listenanzeige.h"

#include "listenzugang.h"

#include <QAccessible>
#include <QPainter>
#include <QTextLayout>

ListenAnzeige::ListenAnzeige(QWidget *parent)
    : QFrame(parent), bildtakt(this, [this] {
          QAccessibleEvent event(this, QAccessible::NameChanged);
          QAccessible::updateAccessibility(&event);
      })
{
    static const bool zugang = (QAccessible::installFactory(ListenZugang::fabrik), true);
    Q_UNUSED(zugang);
}

void ListenAnzeige::setText(const QString &text)
{
    inhalt = text;
    bildtakt.anfordern();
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
    auslegen(&maler);
}

QString ListenAnzeige::sichtbarerText() const
{
    return inhalt.left(auslegen(nullptr)).trimmed();
}

qsizetype ListenAnzeige::auslegen(QPainter *maler) const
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
        bool abgeschnitten = false;
        // Stop laying out as soon as a line would start below the bottom edge.
        while (true) {
            if (y + hoehe >= unten) {
                abgeschnitten = true;
                break;
            }
            QTextLine zeile = absatz.createLine();
            if (!zeile.isValid())
                break;
            zeile.setLineWidth(breite);
            zeile.setPosition(QPointF(0, hoehe));
            hoehe += zeile.height();
        }
        absatz.endLayout();
        if (maler)
            absatz.draw(maler, QPointF(flaeche.left(), y));
        y += hoehe;

        if (abgeschnitten) {
            // The part of this paragraph whose lines were laid out.
            const int zeilen = absatz.lineCount();
            const QTextLine letzte = zeilen > 0 ? absatz.lineAt(zeilen - 1) : QTextLine();
            return anfang + (letzte.isValid() ? letzte.textStart() + letzte.textLength() : 0);
        }
        if (ende >= inhalt.size())
            return inhalt.size();
        anfang = ende + 1;
    }
    return qMin(anfang, inhalt.size());
}
