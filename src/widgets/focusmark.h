#pragma once

class QRect;
class QWidget;

// Draws a dotted focus mark in the widget's text colour around an area of a widget that takes the focus
// but draws none itself, such as a label or a picture. The style's own mark is a faint outline that all
// but vanishes on the windows' black and navy grounds. Call it from the widget's paint event while it
// has the focus.
void drawFocusMark(QWidget* widget, const QRect& area);
