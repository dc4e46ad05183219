#include "fittinglabel.h"

#include <QEvent>
#include <QTextDocument>

FittingLabel::FittingLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{}

FittingLabel::FittingLabel(QWidget* parent)
    : QLabel(parent)
{}

void FittingLabel::wrapInBox(QSize least)
{
    setWordWrap(true);
    if (!least.isEmpty())
        setMinimumSize(least);
}

bool FittingLabel::measures() const
{
    const bool plain =
        textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    return plain && pixmap().isNull() && frameWidth() == 0 && margin() == 0 && indent() <= 0;
}

QSize FittingLabel::sizeHint() const
{
    if (!measures())
        return QLabel::sizeHint();
    if (!wordWrap())
        return measure(-1);
    // No more than its box: the layout widens it as it can, and its height for that width is what counts.
    return minimumSize();
}

QSize FittingLabel::minimumSizeHint() const
{
    return measures() ? sizeHint() : QLabel::minimumSizeHint();
}

int FittingLabel::heightForWidth(int width) const
{
    if (!measures() || !wordWrap())
        return QLabel::heightForWidth(width);
    return measure(width).height();
}

void FittingLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_sizes[0] = m_sizes[1] = Measured();
    QLabel::changeEvent(event);
}

QSize FittingLabel::measure(int width) const
{
    const QString shown = text();
    for (const Measured& known : m_sizes) {
        if (known.size.isValid() && known.width == width && known.text == shown)
            return known.size;
    }
    ensurePolished();
    const QMargins margins = contentsMargins();
    const int flags = Qt::AlignLeft | Qt::TextExpandTabs | (wordWrap() ? Qt::TextWordWrap : 0);
    const int room = width < 0 ? 2000 : width - margins.left() - margins.right();
    const QRect laidOut = fontMetrics().boundingRect(QRect(0, 0, room, 2000), flags, shown);
    m_sizes[1] = m_sizes[0];
    m_sizes[0] = {shown, width, laidOut.size().grownBy(margins).expandedTo(minimumSize())};
    return m_sizes[0].size;
}
