#include "verweiszugang.h"

#include "verweislabel.h"

VerweisZugang::VerweisZugang(VerweisLabel *verweis) : QAccessibleWidget(verweis, QAccessible::Link)
{
}

QAccessibleInterface *VerweisZugang::fabrik(const QString &klasse, QObject *objekt)
{
    if (klasse == QLatin1String("VerweisLabel"))
        if (auto *verweis = qobject_cast<VerweisLabel *>(objekt))
            return new VerweisZugang(verweis);
    return nullptr;
}

QString VerweisZugang::text(QAccessible::Text art) const
{
    if (art == QAccessible::Name && widget()->accessibleName().isEmpty())
        return static_cast<const VerweisLabel *>(object())->text();
    return QAccessibleWidget::text(art);
}

QStringList VerweisZugang::actionNames() const
{
    return {pressAction()};
}

void VerweisZugang::doAction(const QString &aktion)
{
    if (aktion == pressAction() && widget()->isEnabled())
        emit static_cast<VerweisLabel *>(object())->geklickt();
}
