/*
 * Gives the label's current text on request; the constructor's parameter type is what justifies
 * the downcast.
 */
#include "listenzugang.h"

#include "listenanzeige.h"

ListenZugang::ListenZugang(ListenAnzeige *liste) : TextZugang(liste, QAccessible::StaticText) {}

QString ListenZugang::gezeigterText() const
{
    return static_cast<const ListenAnzeige *>(object())->vorlesetext();
}
