#include "datelist.h"

#include <QAbstractItemView>
#include <QStyle>
#include <QStyleOptionComboBox>

DateList::DateList(const QString& purpose, QWidget* parent)
    : QComboBox(parent)
{
    setAccessibleDescription(purpose);
    // Measured once its entries are in, and not again when first shown, as Qt's default would.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void DateList::showPopup()
{
    // The drop-down is a window of its own, to which no palette passes on, and Qt gives it the palette
    // of a menu each time it opens; it gets the list's colours once it has. Its entries are drawn as a
    // menu's, in the colours their own view sets, so the view gets them too.
    QComboBox::showPopup();
    QWidget* dropDown = view()->window();
    if (dropDown != window())
        dropDown->setPalette(palette());
    view()->setPalette(palette());
}

QSize DateList::minimumSizeHint() const
{
    // No less than the widest entry whole; Qt would measure every entry once more to say the same.
    return sizeHint();
}

QSize DateList::sizeHint() const
{
    // Qt's hint, which QComboBox works out once from the widest entry, leaves a few pixels to spare
    // around the field that the style draws the entry in; at the design's font that would make the
    // lists larger than the window's design, though each entry fits. The list asks for what that field
    // needs around Qt's measure of the entries: Qt's hint less what the style adds around them.
    const QSize qtHint = QComboBox::sizeHint();
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize around = style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(0, 0), this);
    option.rect = QRect(QPoint(0, 0), qtHint);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The entry is drawn a pixel in from either side of the field.
    constexpr int EntryInset = 2;
    const QSize entries = qtHint - around;
    const QSize needed(entries.width() + EntryInset + qtHint.width() - field.width(),
                       entries.height() + qtHint.height() - field.height());
    return qtHint.boundedTo(needed);
}
