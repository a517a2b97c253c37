/*
 * Answers value queries by asking the widget afresh each time, so no copy can go stale.
 */
#include "balkenzugang.h"

#include "vorlesbarerwert.h"

#include <QWidget>

#include <cmath>

BalkenZugang::BalkenZugang(QWidget *balken) : QAccessibleWidget(balken, QAccessible::ProgressBar) {}

void *BalkenZugang::interface_cast(QAccessible::InterfaceType typ)
{
    // The value interface is a second base, so its address must be taken before the type is lost
    // in void *.
    if (typ == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(typ);
}

const VorlesbarerWert *BalkenZugang::balken() const
{
    return dynamic_cast<const VorlesbarerWert *>(widget());
}

QVariant BalkenZugang::currentValue() const
{
    return balken()->vorleseWert();
}

QVariant BalkenZugang::maximumValue() const
{
    return balken()->vorleseSpanne();
}

QVariant BalkenZugang::minimumValue() const
{
    return 0.0;
}

QVariant BalkenZugang::minimumStepSize() const
{
    // A range of 250 gives 2, one below 100 gives 0.
    return std::floor(balken()->vorleseSpanne() / 100.0);
}
