/*
 * A label that emits geklickt when the left mouse button is released on it, after QLabel's own
 * handling.
 */
#include "verweislabel.h"

#include "verweiszugang.h"
#include "zugangsfabrik.h"

#include <QMouseEvent>

VerweisLabel::VerweisLabel(QWidget *parent) : QLabel(parent)
{
    zugangEinrichten<VerweisLabel, VerweisZugang>();
}

void VerweisLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit geklickt();
}
