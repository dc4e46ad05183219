#include "programfixture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>

ProgramFixture::~ProgramFixture()
{
    processDeletes();
}

void ProgramFixture::processDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList ProgramFixture::tabOrder(QWidget* window)
{
    QStringList order;
    QWidget* const first = window->focusWidget();
    QWidget* widget = first;
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first);
    return order;
}

bool ProgramFixture::click(QWidget* window, const QString& name)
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
