#include "snugcontrols.h"

#include <QStyleOptionGroupBox>

QSize SnugFrame::minimumSizeHint() const
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // Measured from the left edge: a caption stands in as far from the right one in a mirrored frame.
    option.direction = Qt::LeftToRight;
    option.rect.setWidth(QWIDGETSIZE_MAX / 2);
    const QRect caption =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    // As much room after the caption as before it, and a space more, as Qt's own hint allows.
    const int captionWidth = 2 * caption.left() + caption.width() + fontMetrics().horizontalAdvance(u' ');
    QSize size = QGroupBox::minimumSizeHint();
    size.setWidth(qMax(QWidget::minimumSizeHint().width(), captionWidth));
    return size;
}
