#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

class QWidget;

// Small squares of colour beside a label, one a colour in the order given, each with a thin light border
// that shows a black or dark colour on a black page, and the colour's name as its tip.
//
// They are painted on the label's container rather than being widgets of their own: a screen reader
// walks a window's widgets, and the colours are already read out as the label's text, so the swatches
// add nothing it could find. They follow the label as its text changes its width.
class ColourSwatches : public QObject
{
    Q_OBJECT

public:
    struct Colour
    {
        QColor colour;
        QString name;
    };

    // The label must lie directly on the widget the swatches are painted on.
    explicit ColourSwatches(QWidget* label);

    void setColours(const QList<Colour>& colours);
    const QList<Colour>& colours() const { return m_colours; }

    // Where each swatch lies, in the coordinates of the label's container, in the order of the colours.
    QList<QRect> swatchRects() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paint(QWidget* surface) const;
    // Has the container paint where the swatches were and where they are now.
    void repaint();

    QWidget* m_label;
    QList<Colour> m_colours;
    QList<QRect> m_painted; // where they were last painted, to clear when they move
};
