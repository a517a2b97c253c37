#include "vonselbstgesagt.h"

#include <QAccessible>

std::optional<QString> vonSelbstGesagt(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::Announcement)
        return static_cast<QAccessibleAnnouncementEvent *>(event)->message();
    // A notification that appears is spoken as well, as Orca says it: a second time, where the
    // announcement has already told the text.
    QAccessibleInterface *schnittstelle = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && schnittstelle &&
        schnittstelle->role() == QAccessible::Notification)
        return QStringLiteral("notification ") + schnittstelle->text(QAccessible::Name);
    return std::nullopt;
}
