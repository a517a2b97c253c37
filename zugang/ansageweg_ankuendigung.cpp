#include "ansageweg.h"

#include <QAccessible>
#include <QWidget>

// The Ansage itself stays hidden: Qt's announcement event needs nothing a reader could find.
void ansageEinrichten(QWidget *) {}

void ansageWeitergeben(QWidget *ansage, const QString &text)
{
    // Polite, as Qt sends it unless told otherwise: said after what the reader is saying.
    QAccessibleAnnouncementEvent ereignis(ansage, text);
    QAccessible::updateAccessibility(&ereignis);
}
