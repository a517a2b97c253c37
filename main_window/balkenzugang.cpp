/*
 * Presents the progress bar to assistive technology as a value between 0 and the bar's span,
 * asking the widget afresh at each request.
 */
#include "balkenzugang.h"

#include "fortschrittsbalken.h"

#include <cmath>

BalkenZugang::BalkenZugang(FortschrittsBalken *balken)
    : QAccessibleWidget(balken, QAccessible::ProgressBar)
{
}

void *BalkenZugang::interface_cast(QAccessible::InterfaceType typ)
{
    if (typ == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(typ);
}

const FortschrittsBalken *BalkenZugang::balken() const
{
    return static_cast<const FortschrittsBalken *>(object());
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
    // Whole hundredths of the span: 250 gives a step of 2, anything below 100 a step of 0.
    return std::floor(balken()->vorleseSpanne() / 100.0);
}
