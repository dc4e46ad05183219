#pragma once

#include "widgets/formstyle.h"

#include <QList>
#include <QSize>

class QGridLayout;
class QLabel;
class QPushButton;

// A window's design in twips, kept inside Qt layouts as least sizes rather than places: at today's texts
// and font the controls stand where the design puts them, and a longer text or a larger font grows a row,
// a box or a button, and the window with it. Layouts mirror right to left by themselves; a layout's own
// left and right margins do not, so a design that is wider on one side says so with a column or a spacing.
namespace DesignSizes {

// Rows of a grid that start at the design's tops, from firstRow on: each row at least as tall as from its
// top to the next one's, so the last top given is where the rows end. The grid's spacing is left to the
// caller (none, for rows set this way).
void setRowTops(QGridLayout* grid, const FormStyle::Twips& twips, const QList<int>& tops, int firstRow = 0);

// A label whose text wraps inside a box as wide as the layout makes it, at least the design's box, and as
// tall as the text needs at that width. A QLabel would ask for a width from its text, about eighty
// characters, and widen the window rather than wrap: the label is to be a Measured one, which asks for no
// more than its box.
void wrapInBox(QLabel* label, QSize box);

// Buttons of the design's size, or all as much larger as the longest text needs, so that buttons that
// stand together stay alike.
void sizeButtons(const QList<QPushButton*>& buttons, QSize designed);

} // namespace DesignSizes
