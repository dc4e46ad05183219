#pragma once

class QRect;
class QWidget;

// Draws the style's focus mark around the area of a widget that takes the focus but draws none itself,
// such as a label or a picture. Call it from the widget's paint event while it has the focus.
void drawFocusMark(QWidget* widget, const QRect& area);
