#include "ansagesenden.h"

#include <QAccessible>
#include <QWidget>

void ansageSenden(QWidget *ansage, const QString &text)
{
    // Qt 6.4's UI Automation bridge raises nothing when a notification appears or is renamed. A
    // changed value that is a string it raises as a UI Automation notification (from Windows 10
    // 1709; before that as a changed value property), which NVDA and Narrator speak at once.
    QAccessibleValueChangeEvent ereignis(ansage, text);
    QAccessible::updateAccessibility(&ereignis);
}
