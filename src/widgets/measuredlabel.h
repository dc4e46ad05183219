#pragma once

#include <QEvent>
#include <QLabel>

// What a label of plain text asks its layout for, measured once for each text and width, as QLabel lays
// the text out: in a box as wide as it has, or on one line. QLabel lays its text out three times over to
// answer that, and a wrapping one at widths that no layout gives it; with a reading's thirty-odd labels,
// that was the most of what showing a reading cost.
class LabelMeasure
{
public:
    // Whether the label is one that it measures: plain text, with no frame, margin or indent.
    static bool measures(const QLabel& label);
    // The size of the label's text within that width, or on one line for -1.
    QSize measure(const QLabel& label, int width) const;
    void forget() { m_sizes[0] = m_sizes[1] = Measured(); }

private:
    struct Measured
    {
        QString text;
        int width = 0;
        QSize size;
    };
    // A layout asks for the width it has and the one it would have; the older one goes.
    mutable Measured m_sizes[2];
};

// A label that measures its text with LabelMeasure. One that wraps asks for no more than its least size,
// as wide as its layout makes it, and as tall as its text then needs; one that does not, for its text's
// size, and no smaller.
template <class Label>
class Measured : public Label
{
public:
    using Label::Label;

    QSize sizeHint() const override
    {
        if (!LabelMeasure::measures(*this))
            return Label::sizeHint();
        return this->wordWrap() ? this->minimumSize() : m_measure.measure(*this, -1);
    }

    QSize minimumSizeHint() const override
    {
        return LabelMeasure::measures(*this) ? sizeHint() : Label::minimumSizeHint();
    }

    int heightForWidth(int width) const override
    {
        if (!LabelMeasure::measures(*this) || !this->wordWrap())
            return Label::heightForWidth(width);
        return m_measure.measure(*this, width).height();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            m_measure.forget();
        Label::changeEvent(event);
    }

private:
    LabelMeasure m_measure;
};

using MeasuredLabel = Measured<QLabel>;
