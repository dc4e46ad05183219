#pragma once

#include <QStringList>
#include <QWidget>

// Finding and working a window's controls by name, for tests of a window alone and of the whole
// program alike.
struct WindowHelpers
{
    // Unloaded windows are destroyed once the event loop turns; this turns it for them.
    static void processDeletes();

    template <class Control>
    static Control* control(QWidget* window, const QString& name)
    {
        return window ? window->findChild<Control*>(name) : nullptr;
    }

    // The names of the controls that Tab visits, from the window's focus widget round to it again.
    static QStringList tabOrder(QWidget* window);

    // Clicks a button or a clickable label, or triggers a menu entry, by its name.
    static bool click(QWidget* window, const QString& name);

    // A click that comes from the window system, as a user's does, so that a modal window can block it.
    static void userClick(QWidget* window, QWidget* control);
};
