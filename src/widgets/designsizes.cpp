#include "designsizes.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace DesignSizes {

void setRowTops(QGridLayout* grid, const FormStyle::Twips& twips, const QList<int>& tops, int firstRow)
{
    // Each height is the difference of two rounded places, not a rounded difference, so that the rows
    // land on the very pixels the design's places do.
    for (qsizetype i = 0; i + 1 < tops.size(); ++i)
        grid->setRowMinimumHeight(firstRow + int(i), twips.y(tops[i + 1]) - twips.y(tops[i]));
}

void wrapInBox(QLabel* label, QSize box)
{
    label->setWordWrap(true);
    label->setMinimumSize(box);
}

void sizeButtons(const QList<QPushButton*>& buttons, QSize designed)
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

} // namespace DesignSizes
