#pragma once

#include <QAccessibleWidget>

class Trennlinie;

// What assistive technology sees of a separator line: a separator, not a frame to be read. Qt
// names a widget inside a group box after the group and makes the group its label; for a line
// that would have a reader announce the group once more at every separator.
class TrennlinienZugang : public QAccessibleWidget
{
public:
    explicit TrennlinienZugang(Trennlinie *linie);

    QString text(QAccessible::Text art) const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation welche) const override;
};
