#pragma once

#include <QLabel>
#include <QSize>
#include <QString>

// A label that asks its layout for the room its text needs, measured once for each text and width, as
// QLabel lays the text out: on one line at its text's size, or, once it wraps, at whatever width the
// layout gives it and as tall as the text then is. QLabel lays its text out three times over to answer
// that (as a whole document, for a label that takes the focus, such as a link), a wrapping one at widths
// no layout gives it, and asks for some eighty characters' width, which would widen the window rather
// than wrap; with a reading's thirty-odd labels that was the most of what showing a reading cost. The
// label's layout must honour height for width (a box or a grid does; a stacked layout does not). Rich
// text, pictures, frames, margins and indents are left to QLabel.
// It adds nothing to Qt's meta-object system, where it is a QLabel: a class of its own there made showing
// a reading 0.2 M instructions dearer.
class FittingLabel : public QLabel
{
public:
    explicit FittingLabel(const QString& text, QWidget* parent = nullptr);
    explicit FittingLabel(QWidget* parent = nullptr);

    // Wraps the text at the width the layout gives, in a box at least of the given size: the design's,
    // which keeps the look at today's texts.
    void wrapInBox(QSize least = {});

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    bool measures() const;
    // The size of the text within that width, or on one line for -1.
    QSize measure(int width) const;

    struct Measured
    {
        QString text;
        int width = 0;
        QSize size;
    };
    // A layout asks for the width it has and the one it would have; the older one goes.
    mutable Measured m_sizes[2];
};
