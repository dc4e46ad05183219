#include "datelist.h"

#include <QAbstractItemView>
#include <QEvent>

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

QSize DateList::sizeHint() const
{
    m_sized = true;
    return QComboBox::sizeHint();
}

QSize DateList::minimumSizeHint() const
{
    m_sized = true;
    return QComboBox::minimumSizeHint();
}

void DateList::changeEvent(QEvent* event)
{
    // QComboBox builds its whole drop-down, a window with a list view, only to hand a new font on to it,
    // which it did for each list as the input window was built, before the window could be shown. The
    // drop-down takes the list's font on as it is built, so until it is, and until a size has been
    // worked out that the font would change, the list takes the font alone.
    if (event->type() == QEvent::FontChange && !m_sized && !findChild<QAbstractItemView*>()) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}
