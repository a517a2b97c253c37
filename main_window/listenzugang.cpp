#include "listenzugang.h"

#include "listenanzeige.h"

ListenZugang::ListenZugang(ListenAnzeige *liste) : QAccessibleWidget(liste, QAccessible::StaticText)
{
}

QAccessibleInterface *ListenZugang::fabrik(const QString &klasse, QObject *objekt)
{
    if (klasse == QLatin1String("ListenAnzeige"))
        if (auto *liste = qobject_cast<ListenAnzeige *>(objekt))
            return new ListenZugang(liste);
    return nullptr;
}

QString ListenZugang::text(QAccessible::Text art) const
{
    if (art == QAccessible::Name && widget()->accessibleName().isEmpty())
        return static_cast<const ListenAnzeige *>(object())->vorlesetext();
    return QAccessibleWidget::text(art);
}
