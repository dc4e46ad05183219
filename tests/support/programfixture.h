#pragma once

#include "app/program.h"
#include "fakedesktop.h"

#include <QAction>
#include <QWidget>

class frmHalcyraResult;

// A program on a fake desktop, with the look-ups that window tests share.
struct ProgramFixture
{
    FakeDesktop desktop;
    Program program{desktop};

    ~ProgramFixture();

    // Starts the program and asks for the reading of the given birthday from the input window, as a user
    // would; gives the result window that it leads to, if any.
    frmHalcyraResult* askForReading(int day, int month);

    // Starts the program and brings the window of that name on screen as a user would: the input window,
    // the result window of a reading for 5 February, the about window over the input window, or the
    // farewell after closing the input window. Gives the window, or null.
    QWidget* showWindow(const QString& name);

    template <class Form>
    Form* loaded()
    {
        return program.forms().loaded<Form>();
    }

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
};
