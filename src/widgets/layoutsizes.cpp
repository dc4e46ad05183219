#include "layoutsizes.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>

namespace LayoutSizes {

void wrapToLayoutWidth(QLabel* label)
{
    label->setWordWrap(true);
    // Keeps the height-for-width that word wrap asks for.
    QSizePolicy policy = label->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    label->setSizePolicy(policy);
}

bool wrapsToLayoutWidth(const QLabel* label)
{
    return label->wordWrap() && label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored;
}

QSize wrappedLabelHint(const QLabel* label)
{
    const QMargins margins = label->contentsMargins();
    const int around = 2 * label->margin();
    return QSize(label->minimumWidth(),
                 label->fontMetrics().height() + margins.top() + margins.bottom() + around);
}

int LastHeightForWidth::get(const QLabel* label, int width, const std::function<int(int)>& measure) const
{
    if (width != m_width || label->text() != m_text || label->font() != m_font) {
        m_height = measure(width);
        m_width = width;
        m_text = label->text();
        m_font = label->font();
    }
    return m_height;
}

void setFrameLayout(QGroupBox* frame, QLayout* layout, const QMargins& fromEdges)
{
    const QMargins style = frame->contentsMargins();
    layout->setContentsMargins(
        qMax(0, fromEdges.left() - style.left()), qMax(0, fromEdges.top() - style.top()),
        qMax(0, fromEdges.right() - style.right()), qMax(0, fromEdges.bottom() - style.bottom()));
    frame->setLayout(layout);
}

void addWithSideRoom(QBoxLayout* column, QWidget* control, int left, int right)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(left, 0, right, 0);
    row->addWidget(control);
    column->addLayout(row);
}

} // namespace LayoutSizes
