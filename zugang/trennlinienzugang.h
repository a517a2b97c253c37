#pragma once

#include "textzugang.h"

// What assistive technology sees of a separator line: a separator, not a frame to be read. Qt
// names a widget inside a group box after the group and makes the group its label; for a line
// that would have a reader announce the group once more at every separator.
class TrennlinienZugang : public TextZugang
{
public:
    explicit TrennlinienZugang(QWidget *linie);

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation welche) const override;

protected:
    // A line shows no text: it has a name only when it was given one.
    QString gezeigterText() const override { return QString(); }
};
