/*
 * Passes the role Separator to QAccessibleWidget, which does the rest.
 */
#include "trennlinienzugang.h"

#include "trennlinie.h"

TrennlinienZugang::TrennlinienZugang(Trennlinie *linie)
    : QAccessibleWidget(linie, QAccessible::Separator)
{
}
