#include "trennlinie.h"

#include <QAccessibleWidget>

namespace
{

QAccessibleInterface *zugang(const QString &klasse, QObject *objekt)
{
    if (klasse == QLatin1String("Trennlinie") && objekt && objekt->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(objekt), QAccessible::Separator);
    return nullptr;
}

} // namespace

Trennlinie::Trennlinie(QWidget *parent) : QFrame(parent)
{
    static const bool eingerichtet = (QAccessible::installFactory(zugang), true);
    Q_UNUSED(eingerichtet);
}
