#include "symbolfeld.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

SymbolFeld::SymbolFeld(QWidget *parent) : QLabel(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void SymbolFeld::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Around the picture, over the sunken border: inside it the icon fills every pixel.
    QStyleOptionFocusRect fokus;
    fokus.initFrom(this);
    fokus.backgroundColor = palette().color(backgroundRole());
    QStylePainter maler(this);
    maler.drawPrimitive(QStyle::PE_FrameFocusRect, fokus);
}
