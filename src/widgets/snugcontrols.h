#pragma once

#include <QGroupBox>
#include <QStyle>

// Controls that ask a layout for the room their text needs and no more, where Qt's own size hints
// ask for more: so that a window's design sets their size at its fonts, and the text grows them past it.

// A field or button whose height is its line of text inside its frame. Fusion asks a few pixels more
// for a line edit or a push button, which would make every row of a form taller than its design.
template <class Control>
class SnugControl : public Control
{
public:
    using Control::Control;

    QSize sizeHint() const override { return snug(Control::sizeHint()); }
    QSize minimumSizeHint() const override { return snug(Control::minimumSizeHint()); }

private:
    QSize snug(QSize size) const
    {
        // The frame on either side, and the pixel Qt keeps clear between a frame and the text.
        const int frame = this->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
        size.setHeight(qMin(size.height(), this->fontMetrics().height() + 2 * (frame + 1)));
        return size;
    }
};

// A frame as wide as its contents and its caption need. Qt's hint for a frame does not know that the
// program's style sets the caption in from the frame's edge, and asks more besides.
class SnugFrame : public QGroupBox
{
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

    QSize minimumSizeHint() const override;
};
