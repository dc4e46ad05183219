#include "wrappedlabel.h"

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    LayoutSizes::wrapToLayoutWidth(this);
}

QSize WrappedLabel::sizeHint() const
{
    return LayoutSizes::wrappedLabelHint(this);
}

QSize WrappedLabel::minimumSizeHint() const
{
    return LayoutSizes::wrappedLabelHint(this);
}

int WrappedLabel::heightForWidth(int width) const
{
    return m_height.get(this, width, [this](int w) { return QLabel::heightForWidth(w); });
}
