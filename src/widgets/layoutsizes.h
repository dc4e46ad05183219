#pragma once

#include <QMargins>

class QBoxLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QWidget;

// Helpers that give the program's layouts the sizes of its design, so that a window keeps its look at
// today's texts and grows past it with longer ones.
namespace LayoutSizes {

// A word-wrapped label takes its width from its layout, and its height from the lines that width gives.
// By itself QLabel asks for the width of about eighty characters, which would widen the window.
void wrapToLayoutWidth(QLabel* label);

// Lays out a frame's controls at the given distances from the frame's edges. The style's own margins
// (the frame's line and its title, which grows with its font) come off these distances, never below 0.
void setFrameLayout(QGroupBox* frame, QLayout* layout, const QMargins& fromEdges);

// Adds a control that spans its column with the given room on either side: it grows with the column.
void addWithSideRoom(QBoxLayout* column, QWidget* control, int left, int right);

} // namespace LayoutSizes
