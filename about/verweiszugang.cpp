/*
 * Presents a link label to assistive technology and turns its press action into the signal a mouse
 * click sends.
 */
#include "verweiszugang.h"

#include "verweislabel.h"

VerweisZugang::VerweisZugang(VerweisLabel *verweis) : TextZugang(verweis, QAccessible::Link) {}

QString VerweisZugang::gezeigterText() const
{
    return static_cast<const VerweisLabel *>(object())->text();
}

QStringList VerweisZugang::actionNames() const
{
    return {pressAction()};
}

void VerweisZugang::doAction(const QString &aktion)
{
    // Qt gives a disabled widget no mouse clicks, so the press is ignored then too.
    if (aktion == pressAction() && widget()->isEnabled())
        emit static_cast<VerweisLabel *>(object())->geklickt();
}
