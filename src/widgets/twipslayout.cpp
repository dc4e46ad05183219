#include "twipslayout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace {

int twipsToPixels(int twips, int logicalDpi)
{
    return (twips * logicalDpi + 720) / 1440;
}

// The sides as spacings in a row, which mirrors them right to left; above and below, as margins.
QHBoxLayout* emptyRow(const QMargins& margins)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, margins.top(), 0, margins.bottom());
    row->setSpacing(0);
    return row;
}

} // namespace

TwipsLayout::TwipsLayout(const QWidget* window)
    : m_dpiX(window->logicalDpiX())
    , m_dpiY(window->logicalDpiY())
{}

int TwipsLayout::x(int twips) const
{
    return twipsToPixels(twips, m_dpiX);
}

int TwipsLayout::y(int twips) const
{
    return twipsToPixels(twips, m_dpiY);
}

QRect TwipsLayout::rect(int left, int top, int width, int height) const
{
    return {x(left), y(top), x(width), y(height)};
}

QSize TwipsLayout::size(int width, int height) const
{
    return {x(width), y(height)};
}

void TwipsLayout::setRowTops(QGridLayout* grid, const QList<int>& tops, int firstRow) const
{
    // Each height is the difference of two rounded places, not a rounded difference, so that the rows
    // land on the very pixels the design's places do.
    for (qsizetype i = 0; i + 1 < tops.size(); ++i)
        grid->setRowMinimumHeight(firstRow + int(i), y(tops[i + 1]) - y(tops[i]));
}

QHBoxLayout* TwipsLayout::insetRow(const QMargins& margins, QWidget* control, Qt::Alignment alignment)
{
    QHBoxLayout* row = emptyRow(margins);
    row->addSpacing(margins.left());
    row->addWidget(control, 0, alignment);
    row->addSpacing(margins.right());
    return row;
}

QHBoxLayout* TwipsLayout::insetRow(const QMargins& margins, QLayout* inner)
{
    QHBoxLayout* row = emptyRow(margins);
    row->addSpacing(margins.left());
    row->addLayout(inner);
    row->addSpacing(margins.right());
    return row;
}

void TwipsLayout::addInset(QBoxLayout* layout, QWidget* control, const QMargins& margins,
                           Qt::Alignment alignment)
{
    layout->addLayout(insetRow(margins, control, alignment));
}

void TwipsLayout::setFrameLayout(QWidget* frame, QLayout* layout, const QMargins& fromEdges)
{
    // The frame sets its own contents margins for its caption and border, and the layout goes inside;
    // they are the same on either side, so mirroring leaves them as they are.
    const QMargins own = frame->contentsMargins();
    const QMargins inside(qMax(0, fromEdges.left() - own.left()), qMax(0, fromEdges.top() - own.top()),
                          qMax(0, fromEdges.right() - own.right()),
                          qMax(0, fromEdges.bottom() - own.bottom()));
    // Alike on either side, the layout's own margins mirror as well as a row would, for less work.
    if (inside.left() == inside.right()) {
        layout->setContentsMargins(inside);
        frame->setLayout(layout);
        return;
    }
    frame->setLayout(insetRow(inside, layout));
}

void TwipsLayout::sizeButtons(const QList<QPushButton*>& buttons, QSize designed)
{
    QSize size = designed;
    for (const QPushButton* button : buttons) {
        // What the text needs with the room a button keeps around it, without the least width that
        // Fusion gives every button with a text, which is wider than the design's buttons.
        QStyleOptionButton option;
        option.initFrom(button);
        const QStyle* style = button->style();
        const int room = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) +
                         2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
        size = size.expandedTo(button->fontMetrics().size(Qt::TextShowMnemonic, button->text()) +
                               QSize(room, room));
    }
    for (QPushButton* button : buttons)
        button->setFixedSize(size);
}
