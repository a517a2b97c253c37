#pragma once

#include <QAccessibleWidget>

// What assistive technology sees of an Ansage: a notification, named by its accessible name as
// QAccessibleWidget names every widget.
class AnsageZugang : public QAccessibleWidget
{
public:
    explicit AnsageZugang(QWidget *ansage) : QAccessibleWidget(ansage, QAccessible::Notification) {}
};
