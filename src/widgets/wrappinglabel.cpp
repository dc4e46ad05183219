#include "wrappinglabel.h"

WrappingLabel::WrappingLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setWordWrap(true);
}

QSize WrappingLabel::sizeHint() const
{
    // Never narrower than its longest word, which no wrapping can break.
    const int width = qMax(minimumWidth(), minimumSizeHint().width());
    return {width, heightForWidth(width)};
}
