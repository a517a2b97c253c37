/*
 * Names a widget by its shown text while its accessibleName() is empty.
 */
#include "textzugang.h"

#include <QWidget>

QString TextZugang::text(QAccessible::Text art) const
{
    if (art == QAccessible::Name && widget()->accessibleName().isEmpty())
        return gezeigterText();
    return QAccessibleWidget::text(art);
}
