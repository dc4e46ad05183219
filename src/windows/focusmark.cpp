#include "focusmark.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

void drawFocusMark(QWidget* widget, const QRect& area)
{
    QStylePainter painter(widget);
    QStyleOptionFocusRect mark;
    mark.initFrom(widget);
    mark.backgroundColor = widget->palette().color(widget->backgroundRole());
    mark.rect = area.intersected(widget->rect());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, mark);
}
