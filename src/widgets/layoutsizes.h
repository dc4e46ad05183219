#pragma once

#include <functional>
#include <QFont>
#include <QMargins>
#include <QSize>
#include <QString>

class QBoxLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QWidget;

// Helpers that give the program's layouts the sizes of its design, so that a window keeps its look at
// today's texts and grows past it with longer ones.
namespace LayoutSizes {

// A word-wrapped label takes its width from its layout, and its height from the lines that width gives.
// By itself QLabel asks for the width of about eighty characters, which would widen the window. The
// label's layout must honour height for width (a box or a grid does; a stacked layout does not).
void wrapToLayoutWidth(QLabel* label);
bool wrapsToLayoutWidth(const QLabel* label);
// The size hints of a label that wraps to its layout's width: one line at its least width. Its height
// for the width it is given is the measure that counts; QLabel's own hints lay the text out five times
// over to guess a width that the layout never gives it.
QSize wrappedLabelHint(const QLabel* label);

// A wrapping label's height at the last width a layout asked for. Layouts ask again and again for the
// same width as they settle, and each answer lays the whole text out anew.
class LastHeightForWidth
{
public:
    // Measures only when the width, the text or the font has changed since the last time.
    int get(const QLabel* label, int width, const std::function<int(int)>& measure) const;

private:
    mutable int m_width = -1;
    mutable int m_height = 0;
    mutable QString m_text;
    mutable QFont m_font;
};

// Lays out a frame's controls at the given distances from the frame's edges. The style's own margins
// (the frame's line and its title, which grows with its font) come off these distances, never below 0.
void setFrameLayout(QGroupBox* frame, QLayout* layout, const QMargins& fromEdges);

// Adds a control that spans its column with the given room on either side: it grows with the column.
void addWithSideRoom(QBoxLayout* column, QWidget* control, int left, int right);

} // namespace LayoutSizes
