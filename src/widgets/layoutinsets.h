#pragma once

#include <QMargins>
#include <Qt>

class QBoxLayout;
class QGroupBox;
class QHBoxLayout;
class QLayout;
class QWidget;

// Controls that stand in from the edges of the column or frame that holds them by a distance of their
// own, as a window's design puts them, and keep that distance when the column or the frame grows.
// Margins are given as the design draws them, left to right; right to left, they mirror with the
// window, which a layout's own contents margins do not.
namespace LayoutInsets {

// A row holding just the control or the layout, inset from the row's edges by the margins.
QHBoxLayout* insetRow(const QMargins& margins, QWidget* control, Qt::Alignment alignment = {});
QHBoxLayout* insetRow(const QMargins& margins, QLayout* inner);

// Adds the control to the layout, inset from the layout's sides by the margins.
void addInset(QBoxLayout* layout, QWidget* control, const QMargins& margins, Qt::Alignment alignment = {});

// Lays the frame's controls out with the layout, the margins from the frame's outer edges, whatever
// room the frame's caption and border take within them. Should the caption take more, it keeps it.
void setFrameLayout(QGroupBox* frame, QLayout* layout, const QMargins& fromEdges);

} // namespace LayoutInsets
