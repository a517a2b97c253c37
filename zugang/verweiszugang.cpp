/*
 * Presents a label as a link whose one action, press, calls the widget's betaetigen().
 */
#include "verweiszugang.h"

#include "betaetigbar.h"

#include <QLabel>

VerweisZugang::VerweisZugang(QLabel *verweis) : TextZugang(verweis, QAccessible::Link) {}

QString VerweisZugang::gezeigterText() const
{
    return static_cast<const QLabel *>(object())->text();
}

QStringList VerweisZugang::actionNames() const
{
    return {pressAction()};
}

void VerweisZugang::doAction(const QString &aktion)
{
    // A disabled link ignores the press. The cast is to a reference, so the widget must be
    // Betaetigbar.
    if (aktion == pressAction() && widget()->isEnabled())
        dynamic_cast<Betaetigbar &>(*widget()).betaetigen();
}
