#include "focusmark.h"

#include <QPainter>
#include <QWidget>

void drawFocusMark(QWidget* widget, const QRect& area)
{
    QPainter painter(widget);
    painter.setPen(QPen(widget->palette().color(widget->foregroundRole()), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.intersected(widget->rect()).adjusted(0, 0, -1, -1));
}
