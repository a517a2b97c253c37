/*
 * Answers a notification's ObjectShow event with its accessible name, any other event with
 * nullopt.
 */
#include "vonselbstgesagt.h"

#include <QAccessible>

std::optional<QString> vonSelbstGesagt(QAccessibleEvent *event)
{
    QAccessibleInterface *schnittstelle = event->accessibleInterface();
    // The null test must precede role(), as an event may yield no interface.
    if (event->type() != QAccessible::ObjectShow || !schnittstelle ||
        schnittstelle->role() != QAccessible::Notification)
        return std::nullopt;
    return schnittstelle->text(QAccessible::Name);
}
