#pragma once

#include <QAccessibleWidget>

class QLineEdit;

// What assistive technology reads of an input field: its text, selection, caret, editing and the
// places of its characters, as Qt's own interface for line edits gives them, with two differences:
// the whole text is one run of text attributes, and edits are refused while the field is disabled.
// Qt 6.4 and Qt 6.8 alike answer every question for a run with a run of length zero at the offset
// asked; Orca 43, which reads a field run by run, then drops its last character ("10" for "100"),
// Orca 48 does not: the one run is for Orca 43 and can go when no supported system has it. Qt's own
// interface lets a reader edit a disabled field (Qt 6.8 still does), so this one stays with any Qt.
// Qt's interface is private to Qt Widgets, so it cannot be wrapped.
class FeldZugang : public QAccessibleWidget,
                   public QAccessibleTextInterface,
                   public QAccessibleEditableTextInterface
{
public:
    // Gives feld this interface in place of Qt's.
    static void einrichten(QLineEdit *feld);

    explicit FeldZugang(QLineEdit *feld);

    void *interface_cast(QAccessible::InterfaceType typ) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text art) const override;

    // QAccessibleTextInterface
    void selection(int nummer, int *anfang, int *ende) const override;
    int selectionCount() const override;
    void addSelection(int anfang, int ende) override;
    void removeSelection(int nummer) override;
    void setSelection(int nummer, int anfang, int ende) override;
    int cursorPosition() const override;
    void setCursorPosition(int stelle) override;
    QString text(int anfang, int ende) const override;
    int characterCount() const override;
    QRect characterRect(int stelle) const override;
    int offsetAtPoint(const QPoint &punkt) const override;
    void scrollToSubstring(int anfang, int ende) override;
    QString attributes(int stelle, int *anfang, int *ende) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int anfang, int ende) override;
    void insertText(int stelle, const QString &text) override;
    void replaceText(int anfang, int ende, const QString &text) override;

private:
    QLineEdit *feld() const;
    // The text as a reader may know it: a password field's shows its mask only.
    QString gelesenerText() const;
    // Where the caret stands before the character at stelle, in the field's coordinates.
    int caretX(int stelle) const;
};
