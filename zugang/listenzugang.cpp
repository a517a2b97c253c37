/*
 * Answers a reader's questions about a list by asking the widget's VorlesbarerText side anew at
 * each call, so no text is cached here. A reader's offsets count from the start of vorlesetext(),
 * the widget's places from the start of the whole text; vorleseAnfang() converts between the two.
 * The copy action is offered only when the widget is also Kopierbar.
 */
#include "listenzugang.h"

#include "kopierbar.h"
#include "vorlesbarertext.h"

#include <QWidget>

ListenZugang::ListenZugang(QWidget *liste) : TextZugang(liste, QAccessible::StaticText) {}

const VorlesbarerText *ListenZugang::liste() const
{
    return dynamic_cast<const VorlesbarerText *>(widget());
}

void *ListenZugang::interface_cast(QAccessible::InterfaceType typ)
{
    // The cast selects the right base before the pointer travels on as void *.
    if (typ == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return TextZugang::interface_cast(typ);
}

QString ListenZugang::kopierAktion()
{
    return QStringLiteral("Kopieren");
}

QStringList ListenZugang::actionNames() const
{
    QStringList namen = TextZugang::actionNames();
    if (dynamic_cast<const Kopierbar *>(widget()))
        namen << kopierAktion();
    return namen;
}

void ListenZugang::doAction(const QString &aktion)
{
    if (aktion != kopierAktion()) {
        TextZugang::doAction(aktion);
        return;
    }
    if (auto *liste = dynamic_cast<Kopierbar *>(widget()))
        liste->kopieren();
}

QString ListenZugang::gezeigterText() const
{
    return liste()->vorlesetext();
}

void ListenZugang::selection(int, int *anfang, int *ende) const
{
    *anfang = 0;
    *ende = 0;
}

QString ListenZugang::text(int anfang, int ende) const
{
    const QString ganz = liste()->vorlesetext();
    // A negative or too large end means the end of the text. With 10 characters, text(8, -1) gives
    // the last two, and text(12, 5) is empty because the start is pulled back to 5.
    if (ende < 0 || ende > ganz.size())
        ende = int(ganz.size());
    anfang = qBound(0, anfang, ende);
    return ganz.mid(anfang, ende - anfang);
}

int ListenZugang::characterCount() const
{
    return int(liste()->vorlesetext().size());
}

QRect ListenZugang::characterRect(int stelle) const
{
    // In the coordinates of the screen, as Qt's interfaces give them.
    const QRect rechteck = liste()->zeichenRechteck(liste()->vorleseAnfang() + stelle);
    if (rechteck.isEmpty())
        return QRect();
    return QRect(widget()->mapToGlobal(rechteck.topLeft()), rechteck.size());
}

int ListenZugang::offsetAtPoint(const QPoint &punkt) const
{
    const qsizetype stelle = liste()->stelleBei(widget()->mapFromGlobal(punkt));
    if (stelle < 0)
        return -1;
    // With vorleseAnfang() at 100, place 130 becomes offset 30 and place 90 is held to 0.
    return int(
        qBound<qsizetype>(0, stelle - liste()->vorleseAnfang(), qsizetype(characterCount())));
}

QString ListenZugang::attributes(int, int *anfang, int *ende) const
{
    // One run over the whole text: it has no attributes of its own.
    *anfang = 0;
    *ende = characterCount();
    return QString();
}
