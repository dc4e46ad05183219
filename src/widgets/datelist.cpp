#include "datelist.h"

#include <QAbstractItemView>

DateList::DateList(const QString& purpose, QWidget* parent)
    : QComboBox(parent)
{
    setAccessibleDescription(purpose);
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
