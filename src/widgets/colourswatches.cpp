#include "colourswatches.h"

#include "widgets/formstyle.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QWidget>

ColourSwatches::ColourSwatches(QWidget* label)
    : QObject(label)
    , m_label(label)
{
    label->installEventFilter(this);
    label->parentWidget()->installEventFilter(this);
}

void ColourSwatches::setColours(const QList<Colour>& colours)
{
    m_colours = colours;
    repaint();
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
    if (watched == m_label) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            repaint();
    } else if (watched == m_label->parentWidget()) {
        if (event->type() == QEvent::Paint) {
            // The container paints nothing of its own over its background, which is filled before this.
            paint(m_label->parentWidget());
        } else if (event->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(event);
            const QList<QRect> rects = swatchRects();
            for (qsizetype c = 0; c < rects.size(); ++c) {
                if (rects[c].contains(help->pos())) {
                    QToolTip::showText(help->globalPos(), m_colours[c].name, m_label->parentWidget(),
                                       rects[c]);
                    return true;
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void ColourSwatches::paint(QWidget* surface) const
{
    if (m_colours.isEmpty() || m_label->isHidden())
        return;
    QPainter painter(surface);
    const QList<QRect> rects = swatchRects();
    for (qsizetype c = 0; c < rects.size(); ++c) {
        // The border as a fill under the colour rather than an outline, which a scaled screen would
        // draw half outside the square.
        painter.fillRect(rects[c], FormStyle::LightGrey);
        painter.fillRect(rects[c].adjusted(1, 1, -1, -1), m_colours[c].colour);
    }
}

void ColourSwatches::repaint()
{
    const QList<QRect> now = swatchRects();
    QWidget* surface = m_label->parentWidget();
    for (const QRect& rect : std::as_const(m_painted))
        surface->update(rect);
    for (const QRect& rect : now)
        surface->update(rect);
    m_painted = now;
}
