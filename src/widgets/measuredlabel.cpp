#include "measuredlabel.h"

#include <QTextDocument>

bool LabelMeasure::measures(const QLabel& label)
{
    const bool plain = label.textFormat() == Qt::PlainText ||
                       (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()));
    return plain && label.pixmap().isNull() && label.frameWidth() == 0 && label.margin() == 0 &&
           label.indent() <= 0;
}

QSize LabelMeasure::measure(const QLabel& label, int width) const
{
    const QString text = label.text();
    for (const Measured& known : m_sizes) {
        if (known.size.isValid() && known.width == width && known.text == text)
            return known.size;
    }
    label.ensurePolished();
    const QMargins margins = label.contentsMargins();
    const int flags = Qt::AlignLeft | Qt::TextExpandTabs | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const int room = width < 0 ? 2000 : width - margins.left() - margins.right();
    const QRect laidOut = label.fontMetrics().boundingRect(QRect(0, 0, room, 2000), flags, text);
    m_sizes[1] = m_sizes[0];
    m_sizes[0] = {text, width, laidOut.size().grownBy(margins).expandedTo(label.minimumSize())};
    return m_sizes[0].size;
}
