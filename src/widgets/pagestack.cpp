#include "pagestack.h"

#include "widgets/accessiblefactory.h"

#include <QAccessibleWidget>
#include <QChildEvent>

namespace {

class PageStackAccessible : public QAccessibleWidget
{
public:
    explicit PageStackAccessible(PageStack* stack)
        : QAccessibleWidget(stack, QAccessible::Pane)
    {}

    int childCount() const override { return int(pages().size()); }

    QAccessibleInterface* child(int index) const override
    {
        return QAccessible::queryAccessibleInterface(pages().value(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(pages().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QList<QWidget*> pages() const { return static_cast<const PageStack*>(widget())->shownPages(); }
};

} // namespace

PageStack::PageStack(QWidget* parent)
    : QWidget(parent)
{
    useAccessibleInterface<PageStack, PageStackAccessible>();
}

QList<QWidget*> PageStack::shownPages() const
{
    QList<QWidget*> shown;
    for (QObject* child : children()) {
        auto* page = qobject_cast<QWidget*>(child);
        if (page && !page->isHidden())
            shown.append(page);
    }
    return shown;
}

void PageStack::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
}

bool PageStack::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShowToParent) {
        // Each element of the page that comes is announced as a new one, which a client reads afresh.
        auto* page = static_cast<QWidget*>(watched);
        QList<QWidget*> widgets = page->findChildren<QWidget*>();
        widgets.prepend(page);
        for (QWidget* widget : widgets) {
            if (QAccessibleInterface* stale = QAccessible::queryAccessibleInterface(widget))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(stale));
        }
    }
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        QAccessibleEvent pagesChanged(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&pagesChanged);
    }
    return QWidget::eventFilter(watched, event);
}
