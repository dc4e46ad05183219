#include "pagestack.h"

#include "widgets/accessiblefactory.h"

#include <QAccessibleWidget>
#include <QChildEvent>
#include <QGridLayout>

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

// Every page over the whole stack, the hidden ones laid out too: a widget lays out what it holds only
// while it shows, and what a hidden page holds is to stand where it will show, and to be measured there.
class StackedPagesLayout : public QGridLayout
{
public:
    using QGridLayout::QGridLayout;

    void setGeometry(const QRect& rect) override
    {
        QGridLayout::setGeometry(rect);
        for (int i = 0; i < count(); ++i) {
            if (QWidget* page = itemAt(i)->widget(); page && page->isHidden())
                layOutHidden(page);
        }
    }

    static void layOutHidden(QWidget* page)
    {
        QLayout* layout = page->layout();
        // A layout that is up to date may still not know of a new size, which a hidden page is not told.
        if (layout && !layout->activate())
            layout->setGeometry(page->testAttribute(Qt::WA_LayoutOnEntireRect) ? page->rect()
                                                                               : page->contentsRect());
    }
};

} // namespace

PageStack::PageStack(QWidget* parent)
    : QWidget(parent)
{
    useAccessibleInterface<PageStack, PageStackAccessible>();
    auto* pages = new StackedPagesLayout(this);
    pages->setContentsMargins(QMargins());
}

void PageStack::addPage(QWidget* page)
{
    // A hidden page still counts for the stack's size.
    QSizePolicy policy = page->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    page->setSizePolicy(policy);
    static_cast<StackedPagesLayout*>(layout())->addWidget(page, 0, 0);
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
    // A hidden page whose content changed says so to the stack, which sizes itself for every page.
    if (event->type() == QEvent::LayoutRequest && static_cast<QWidget*>(watched)->isHidden())
        StackedPagesLayout::layOutHidden(static_cast<QWidget*>(watched));
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        QAccessibleEvent pagesChanged(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&pagesChanged);
    }
    return QWidget::eventFilter(watched, event);
}
