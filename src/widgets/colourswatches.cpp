#include "colourswatches.h"

#include "widgets/accessiblefactory.h"
#include "widgets/formstyle.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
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
}

QList<QRect> ColourSwatches::swatchRects() const
{
    // A little taller than the text's capitals, a little apart from the text and from each other, and
    // centred on the line.
    const QFontMetrics metrics(m_label->font());
    const int side = qMax(6, qRound(metrics.height() * 0.7));
    const int spacing = qMax(2, side / 3);
    const QRect label = m_label->geometry();
    QRect swatch(label.right() + 1 + side / 2, label.center().y() - side / 2, side, side);
    QList<QRect> rects;
    for (qsizetype c = 0; c < m_colours.size(); ++c) {
        rects << swatch;
        swatch.translate(side + spacing, 0);
    }
    return rects;
}

bool ColourSwatches::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::FontChange:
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
