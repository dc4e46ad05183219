#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class QLayoutItem;
class QWidget;

// Small squares of colour beside a label, one a colour in the order given, each with a thin light border
// that shows a black or dark colour on a black page, and the colour's name as its tip. They follow the
// label as its text changes its width, and show and hide with it. They stand after the label in its
// reading direction: to its right, the first colour nearest it, or right to left, to its left.
//
// Each square is a widget of its own on the label's container, stacked below the container's other
// widgets as if painted on the container itself. A screen reader is not shown them: the colours are
// already read out as the label's text.
class ColourSwatches : public QObject
{
    Q_OBJECT

public:
    struct Colour
    {
        QColor colour;
        QString name;
    };

    // The label must lie directly on the widget the swatches are shown on. The swatches belong to the
    // label and go with it.
    explicit ColourSwatches(QWidget* label);
    ~ColourSwatches() override;

    void setColours(const QList<Colour>& colours);
    const QList<Colour>& colours() const { return m_colours; }

    // Where each swatch lies, in the coordinates of the label's container, in the order of the colours.
    QList<QRect> swatchRects() const;

    // The room the swatches take beside the label, for a layout that holds the label: put it in the
    // layout right after the label, in a row of its own, so that nothing else is laid out where the
    // swatches are. The layout owns it; it follows the colours given.
    QLayoutItem* makeRoom();
    QSize roomBeside() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts each swatch where it lies beside the label, shown when the label is.
    void place();

    QWidget* m_label;
    QList<Colour> m_colours;
    // On the label's container, one a colour; the container may have let them go first as it goes.
    QList<QPointer<QWidget>> m_swatches;
};
