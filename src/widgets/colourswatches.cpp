#include "colourswatches.h"

#include "widgets/accessiblefactory.h"
#include "widgets/formstyle.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QLayoutItem>
#include <QPainter>
#include <QWidget>

namespace {

// One square of colour, with its name as its tip.
class ColourSwatch : public QWidget
{
    Q_OBJECT

public:
    explicit ColourSwatch(QWidget* parent);

    void setColour(const ColourSwatches::Colour& colour)
    {
        m_colour = colour.colour;
        setToolTip(colour.name);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The border as a fill under the colour rather than an outline, which a scaled screen would draw
        // half outside the square.
        painter.fillRect(rect(), FormStyle::LightGrey);
        painter.fillRect(rect().adjusted(1, 1, -1, -1), m_colour);
    }

private:
    QColor m_colour;
};

// Nothing to a screen reader: no name, no description (the colour's name is its tip), a role that is
// not read, and never shown to it.
class ColourSwatchAccessible : public QAccessibleWidget
{
public:
    explicit ColourSwatchAccessible(ColourSwatch* swatch)
        : QAccessibleWidget(swatch, QAccessible::Client)
    {}

    QString text(QAccessible::Text) const override { return {}; }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

// Empty room of the swatches' size; the swatches themselves keep to their label.
class SwatchesRoom : public QLayoutItem
{
public:
    explicit SwatchesRoom(const ColourSwatches* swatches)
        : m_swatches(swatches)
    {}

    QSize sizeHint() const override { return m_swatches ? m_swatches->roomBeside() : QSize(0, 0); }
    QSize minimumSize() const override { return sizeHint(); }
    QSize maximumSize() const override { return sizeHint(); }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool isEmpty() const override { return sizeHint().isEmpty(); }
    void setGeometry(const QRect& rect) override { m_geometry = rect; }
    QRect geometry() const override { return m_geometry; }

private:
    QPointer<const ColourSwatches> m_swatches;
    QRect m_geometry;
};

ColourSwatch::ColourSwatch(QWidget* parent)
    : QWidget(parent)
{
    useAccessibleInterface<ColourSwatch, ColourSwatchAccessible>();
    // It paints every pixel of itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

} // namespace

ColourSwatches::ColourSwatches(QWidget* label)
    : QObject(label)
    , m_label(label)
{
    label->installEventFilter(this);
}

ColourSwatches::~ColourSwatches()
{
    qDeleteAll(m_swatches);
}

void ColourSwatches::setColours(const QList<Colour>& colours)
{
    m_colours = colours;
    while (m_swatches.size() > m_colours.size())
        delete m_swatches.takeLast();
    while (m_swatches.size() < m_colours.size()) {
        auto* swatch = new ColourSwatch(m_label->parentWidget());
        // Below the container's other widgets, where the container's own painting would be.
        swatch->lower();
        m_swatches.append(swatch);
    }
    for (qsizetype c = 0; c < m_colours.size(); ++c)
        static_cast<ColourSwatch*>(m_swatches[c].get())->setColour(m_colours[c]);
    place();
    // A layout that holds the label makes room for the new number of swatches.
    m_label->updateGeometry();
}

namespace {

// A little taller than the text's capitals, a little apart from the text and from each other.
struct SwatchSizes
{
    explicit SwatchSizes(const QWidget* label)
        : side(qMax(6, qRound(QFontMetrics(label->font()).height() * 0.7)))
        , spacing(qMax(2, side / 3))
    {}

    int side;
    int spacing;
};

} // namespace

QList<QRect> ColourSwatches::swatchRects() const
{
    const SwatchSizes sizes(m_label);
    const int side = sizes.side;
    const QRect label = m_label->geometry();
    // After the label in its reading direction, the first colour nearest it, centred on the line.
    const bool rightToLeft = m_label->layoutDirection() == Qt::RightToLeft;
    const int step = (side + sizes.spacing) * (rightToLeft ? -1 : 1);
    QRect swatch(rightToLeft ? label.left() - side / 2 - side : label.right() + 1 + side / 2,
                 label.center().y() - side / 2, side, side);
    QList<QRect> rects;
    for (qsizetype c = 0; c < m_colours.size(); ++c) {
        rects << swatch;
        swatch.translate(step, 0);
    }
    return rects;
}

QLayoutItem* ColourSwatches::makeRoom()
{
    return new SwatchesRoom(this);
}

QSize ColourSwatches::roomBeside() const
{
    if (m_colours.isEmpty())
        return {0, 0};
    const SwatchSizes sizes(m_label);
    const int count = int(m_colours.size());
    return {sizes.side / 2 + count * sizes.side + (count - 1) * sizes.spacing, sizes.side};
}

bool ColourSwatches::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        place();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ColourSwatches::place()
{
    const QList<QRect> rects = swatchRects();
    for (qsizetype c = 0; c < m_swatches.size(); ++c) {
        if (QWidget* swatch = m_swatches[c]) {
            swatch->setGeometry(rects[c]);
            swatch->setHidden(m_label->isHidden());
        }
    }
}

#include "colourswatches.moc"
