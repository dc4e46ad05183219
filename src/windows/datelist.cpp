#include "datelist.h"

#include <QAbstractItemView>
#include <QEvent>

DateList::DateList(const QString& purpose, QWidget* parent)
    : QComboBox(parent)
{
    setAccessibleDescription(purpose);
}

void DateList::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    // A palette does not pass on to child windows, so the drop-down's frame and list get it here.
    if (event->type() == QEvent::PaletteChange)
        view()->window()->setPalette(palette());
}
