#include "feldzugang.h"

#include "zugangsfabrik.h"

#include <QFontMetrics>
#include <QLineEdit>

void FeldZugang::einrichten(QLineEdit *feld)
{
    zugangEinrichten<QLineEdit, FeldZugang>(feld);
}

FeldZugang::FeldZugang(QLineEdit *feld) : QAccessibleWidget(feld, QAccessible::EditableText) {}

QLineEdit *FeldZugang::feld() const
{
    return static_cast<QLineEdit *>(object());
}

void *FeldZugang::interface_cast(QAccessible::InterfaceType typ)
{
    if (typ == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (typ == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(typ);
}

QAccessible::State FeldZugang::state() const
{
    QAccessible::State zustand = QAccessibleWidget::state();
    zustand.editable = !feld()->isReadOnly();
    zustand.readOnly = feld()->isReadOnly();
    zustand.passwordEdit = feld()->echoMode() != QLineEdit::Normal;
    zustand.selectableText = true;
    return zustand;
}

QString FeldZugang::gelesenerText() const
{
    return feld()->echoMode() == QLineEdit::Normal ? feld()->text() : feld()->displayText();
}

QString FeldZugang::text(QAccessible::Text art) const
{
    if (art == QAccessible::Value)
        return gelesenerText();
    return QAccessibleWidget::text(art);
}

void FeldZugang::selection(int nummer, int *anfang, int *ende) const
{
    *anfang = *ende = 0;
    if (nummer != 0 || !feld()->hasSelectedText())
        return;
    *anfang = feld()->selectionStart();
    *ende = feld()->selectionEnd();
}

int FeldZugang::selectionCount() const
{
    return feld()->hasSelectedText() ? 1 : 0;
}

void FeldZugang::addSelection(int anfang, int ende)
{
    setSelection(0, anfang, ende);
}

void FeldZugang::removeSelection(int nummer)
{
    if (nummer == 0)
        feld()->deselect();
}

void FeldZugang::setSelection(int nummer, int anfang, int ende)
{
    if (nummer == 0)
        feld()->setSelection(anfang, ende - anfang);
}

int FeldZugang::cursorPosition() const
{
    return feld()->cursorPosition();
}

void FeldZugang::setCursorPosition(int stelle)
{
    feld()->setCursorPosition(stelle);
}

QString FeldZugang::text(int anfang, int ende) const
{
    const QString ganz = gelesenerText();
    if (ende < 0 || ende > ganz.size())
        ende = int(ganz.size());
    anfang = qBound(0, anfang, ende);
    return ganz.mid(anfang, ende - anfang);
}

int FeldZugang::characterCount() const
{
    return int(gelesenerText().size());
}

int FeldZugang::caretX(int stelle) const
{
    // The field tells which caret place is nearest to a point; the first x that it gives to the
    // second place lies half the first character beyond where the text starts. Found from the
    // field itself, so alignment, margins and scrolling are the field's own.
    const QString gezeigt = feld()->displayText();
    if (gezeigt.isEmpty())
        return 0;
    const int mitteY = feld()->height() / 2;
    int links = 0;
    int rechts = feld()->width();
    while (links < rechts) {
        const int mitte = (links + rechts) / 2;
        if (feld()->cursorPositionAt(QPoint(mitte, mitteY)) >= 1)
            rechts = mitte;
        else
            links = mitte + 1;
    }
    const QFontMetrics masse(feld()->font());
    const int anfangX = links - masse.horizontalAdvance(gezeigt.left(1)) / 2;
    return anfangX + masse.horizontalAdvance(gezeigt.left(stelle));
}

QRect FeldZugang::characterRect(int stelle) const
{
    const QString gezeigt = feld()->displayText();
    if (stelle < 0 || stelle >= gezeigt.size())
        return QRect();
    const QFontMetrics masse(feld()->font());
    const int x = caretX(stelle);
    const QRect ort(x, (feld()->height() - masse.height()) / 2, caretX(stelle + 1) - x,
                    masse.height());
    // In the coordinates of the screen, as Qt's interfaces give them.
    return QRect(feld()->mapToGlobal(ort.topLeft()), ort.size());
}

int FeldZugang::offsetAtPoint(const QPoint &punkt) const
{
    const QPoint imFeld = feld()->mapFromGlobal(punkt);
    if (!feld()->rect().contains(imFeld))
        return -1;
    return feld()->cursorPositionAt(imFeld);
}

void FeldZugang::scrollToSubstring(int, int ende)
{
    feld()->setCursorPosition(ende);
}

QString FeldZugang::attributes(int, int *anfang, int *ende) const
{
    // A field has no attributes of its own: its whole text is one run.
    *anfang = 0;
    *ende = characterCount();
    return QString();
}

// Edits go through the field's own editing, which keeps its length limit and its undo, and only
// while the field is enabled: a reader's user may not do what nobody at the keyboard can, such as
// change the range under a running count. Selecting stays, as it changes nothing.
void FeldZugang::deleteText(int anfang, int ende)
{
    if (!feld()->isEnabled())
        return;
    feld()->setSelection(anfang, ende - anfang);
    feld()->del();
}

void FeldZugang::insertText(int stelle, const QString &text)
{
    if (!feld()->isEnabled())
        return;
    feld()->setCursorPosition(stelle);
    feld()->insert(text);
}

void FeldZugang::replaceText(int anfang, int ende, const QString &text)
{
    if (!feld()->isEnabled())
        return;
    feld()->setSelection(anfang, ende - anfang);
    feld()->insert(text);
}
