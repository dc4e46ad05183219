#include "windowhelpers.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <QWindow>

namespace {

// The program takes its version from the build as it starts; windows under test show the same.
void setApplicationVersion()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(HALCYRA_VERSION));
}
Q_COREAPP_STARTUP_FUNCTION(setApplicationVersion)

} // namespace

void WindowHelpers::processDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList WindowHelpers::tabOrder(QWidget* window)
{
    QStringList order;
    QWidget* const first = window->focusWidget();
    QWidget* widget = first;
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window) && widget->isEnabled())
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first);
    return order;
}

bool WindowHelpers::click(QWidget* window, const QString& name)
{
    if (auto* action = control<QAction>(window, name)) {
        action->trigger();
        return true;
    }
    if (auto* button = control<QAbstractButton>(window, name)) {
        button->click();
        return true;
    }
    if (auto* widget = control<QWidget>(window, name)) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        return true;
    }
    return false;
}

void WindowHelpers::userClick(QWidget* window, QWidget* control)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      control->mapTo(window, control->rect().center()));
}
