/*
 * Presents a Trennlinie as a separator and holds back the name and label relation Qt would derive
 * from a surrounding group box.
 */
#include "trennlinienzugang.h"

#include "trennlinie.h"

TrennlinienZugang::TrennlinienZugang(Trennlinie *linie)
    : QAccessibleWidget(linie, QAccessible::Separator)
{
}

QString TrennlinienZugang::text(QAccessible::Text art) const
{
    if (art == QAccessible::Name)
        return widget()->accessibleName();
    return QAccessibleWidget::text(art);
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
TrennlinienZugang::relations(QAccessible::Relation welche) const
{
    auto alle = QAccessibleWidget::relations(welche);
    // A query for Label alone therefore gives an empty list.
    alle.removeIf([](const auto &beziehung) { return beziehung.second == QAccessible::Label; });
    return alle;
}
