#pragma once

#include "textzugang.h"

class VorlesbarerText;

// What assistive technology reads of the list label: its text as a QLabel gives it, as a name and
// as read-only text with lines, so that a reader can step through the list line by line. A frame
// that paints its own text would otherwise be read as an empty frame. A list that is Kopierbar
// also has the action "Kopieren", which copies it as its context menu does.
class ListenZugang : public TextZugang, public QAccessibleTextInterface
{
public:
    // liste is a VorlesbarerText.
    explicit ListenZugang(QWidget *liste);

    void *interface_cast(QAccessible::InterfaceType typ) override;

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    void doAction(const QString &aktion) override;
    static QString kopierAktion();

    // QAccessibleTextInterface: the text is not editable and has no selection or caret of its own.
    void selection(int, int *anfang, int *ende) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int anfang, int ende) const override;
    using TextZugang::text;
    int characterCount() const override;
    QRect characterRect(int stelle) const override;
    int offsetAtPoint(const QPoint &punkt) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int stelle, int *anfang, int *ende) const override;

protected:
    QString gezeigterText() const override;

private:
    const VorlesbarerText *liste() const;
};
