#include "symbolfeld.h"

#include <QPainter>

SymbolFeld::SymbolFeld(QWidget *parent) : QLabel(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void SymbolFeld::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Over the sunken border, in the text colour: inside it the icon fills every pixel, and the
    // style's own focus frame (a faint tint in Fusion) is hardly seen on a border of grey and
    // white.
    QPainter maler(this);
    maler.setPen(QPen(palette().color(QPalette::WindowText), 2, Qt::SolidLine, Qt::SquareCap,
                      Qt::MiterJoin));
    maler.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}
