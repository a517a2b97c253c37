#include "standardknopf.h"

#include <QPainter>

StandardKnopf::StandardKnopf(QWidget *parent) : QPushButton(parent) {}

void StandardKnopf::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    // In the button's text colour, which every style keeps readable on the button's face, and
    // inside the border that marks the default button, which so stays as it was.
    QPainter maler(this);
    maler.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
    maler.drawRect(QRectF(rect()).adjusted(3.5, 3.5, -4.5, -4.5));
}
