#include "layoutinsets.h"

#include <QBoxLayout>
#include <QGroupBox>

namespace {

// The sides as spacings in a row, which mirrors them right to left; above and below, as margins.
QHBoxLayout* emptyRow(const QMargins& margins)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, margins.top(), 0, margins.bottom());
    row->setSpacing(0);
    return row;
}

} // namespace

namespace LayoutInsets {

QHBoxLayout* insetRow(const QMargins& margins, QWidget* control, Qt::Alignment alignment)
{
    QHBoxLayout* row = emptyRow(margins);
    row->addSpacing(margins.left());
    row->addWidget(control, 0, alignment);
    row->addSpacing(margins.right());
    return row;
}

QHBoxLayout* insetRow(const QMargins& margins, QLayout* inner)
{
    QHBoxLayout* row = emptyRow(margins);
    row->addSpacing(margins.left());
    row->addLayout(inner);
    row->addSpacing(margins.right());
    return row;
}

void addInset(QBoxLayout* layout, QWidget* control, const QMargins& margins, Qt::Alignment alignment)
{
    layout->addLayout(insetRow(margins, control, alignment));
}

void setFrameLayout(QGroupBox* frame, QLayout* layout, const QMargins& fromEdges)
{
    // The frame sets its own contents margins for its caption and border, and the layout goes inside;
    // they are the same on either side, so mirroring leaves them as they are.
    const QMargins own = frame->contentsMargins();
    const QMargins inside(qMax(0, fromEdges.left() - own.left()), qMax(0, fromEdges.top() - own.top()),
                          qMax(0, fromEdges.right() - own.right()),
                          qMax(0, fromEdges.bottom() - own.bottom()));
    frame->setLayout(insetRow(inside, layout));
}

} // namespace LayoutInsets
