/*
 * Gives a line the role Separator and removes the Label relations from those the base class
 * reports, leaving the others.
 */
#include "trennlinienzugang.h"

TrennlinienZugang::TrennlinienZugang(QWidget *linie) : TextZugang(linie, QAccessible::Separator) {}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
TrennlinienZugang::relations(QAccessible::Relation welche) const
{
    auto alle = TextZugang::relations(welche);
    alle.removeIf([](const auto &beziehung) { return beziehung.second == QAccessible::Label; });
    return alle;
}
