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

bool ListenAnzeige::lesbarGezeigt(const QTextLayout &absatz, qreal oben) const
{
    if (absatz.lineCount() == 0)
        return false;
    // The layout stops at the bottom edge, and the last line laid out may be cut off by it: a
    // sighted user still reads a line that has lost no more than its lower half, its descenders
    // first.
    const QTextLine letzte = absatz.lineAt(absatz.lineCount() - 1);
    return letzte.textStart() + letzte.textLength() >= absatz.text().size() &&
           oben + letzte.y() + letzte.height() / 2 <= contentsRect().bottom() + 1;
}

QRect ListenAnzeige::unterDemFenster(qsizetype stelle, qsizetype erster) const
{
    // Orca 43's flat review reads every line whose box meets the window, and without boxes reads
    // the whole text in one breath: lines not shown are placed below the window's bottom edge, so
    // none is read over the controls under the label.
    const QFontMetrics masse(font());
    const qsizetype zeile = inhalt.mid(erster, stelle - erster).count(u'\n');
    const qsizetype zeilenAnfang = inhalt.lastIndexOf(u'\n', stelle - 1) + 1;
    const int x = masse.horizontalAdvance(inhalt.mid(zeilenAnfang, stelle - zeilenAnfang));
    const int breite =
        stelle < inhalt.size() && inhalt.at(stelle) != u'\n' && inhalt.at(stelle) != u'\r'
            ? masse.horizontalAdvance(inhalt.at(stelle))
            : 1;
    const int fensterUnten = mapFrom(window(), QPoint(0, window()->height())).y();
    return QRect(contentsRect().left() + x, fensterUnten + 1 + int(zeile) * masse.height(),
                 qMax(breite, 1), masse.height());
}

QRect ListenAnzeige::zeichenRechteck(qsizetype stelle) const
{
    if (stelle < 0 || stelle > inhalt.size())
        return QRect();
    QRect rechteck;
    // Where the first paragraph starts that is not shown, as far as the layout got.
    qsizetype verdeckt = 0;
    absaetzeLegen([&](const QTextLayout &absatz, qsizetype anfang, qreal oben) {
        if (!lesbarGezeigt(absatz, oben)) {
            verdeckt = anfang;
            return false;
        }
        const qsizetype ende = inhalt.indexOf(u'\n', anfang);
        verdeckt = ende < 0 ? inhalt.size() + 1 : ende + 1;
        if (stelle >= verdeckt)
            return true;
        // The line end, carriage return and line feed, is placed where the line ends.
        const qsizetype imAbsatz = qMin(stelle - anfang, absatz.text().size());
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
    // The first character cut off has no place at all: Qt's bridge gives the box of a range of
    // text with the box of the character after it, and the last line shown would reach below the
    // window, as tall for Orca as the rest of the window, and be read apart from the controls
    // beside it or together with those further down. Orca's search asks for two characters at a
    // time and is not misled by the one.
    if (stelle == verdeckt)
        return QRect();
    if (stelle > verdeckt)
        return unterDemFenster(stelle, verdeckt);
    return rechteck.intersected(contentsRect());
}

qsizetype ListenAnzeige::stelleBei(const QPoint &punkt) const
{
    qsizetype stelle = -1;
    absaetzeLegen([&](const QTextLayout &absatz, qsizetype anfang, qreal oben) {
        if (!lesbarGezeigt(absatz, oben))
            return false;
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
