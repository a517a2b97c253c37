#include "verweislabel.h"

#include "verweiszugang.h"

#include <QMouseEvent>

VerweisLabel::VerweisLabel(QWidget *parent) : QLabel(parent)
{
    static const bool zugang = (QAccessible::installFactory(VerweisZugang::fabrik), true);
    Q_UNUSED(zugang);
}

void VerweisLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit geklickt();
}
