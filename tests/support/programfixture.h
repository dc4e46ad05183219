#pragma once

#include "app/controller.h"
#include "fakedesktop.h"
#include "windowhelpers.h"

#include <QWidget>

class frmHalcyraResult;
class QMainWindow;

// The whole program on a fake desktop, for tests of what the program does with its windows.
struct ProgramFixture : WindowHelpers
{
    FakeDesktop desktop;
    Controller controller{desktop};

    ~ProgramFixture();

    // Starts the program and asks for the reading of the given birthday from the input window, as a user
    // would; gives the result window that it leads to, if any.
    frmHalcyraResult* askForReading(int day, int month);
    // The input window as the program starts, or the result window of a reading asked for in it.
    QMainWindow* readingWindow(bool result);

    // The open window of that kind, or null.
    template <class Form>
    Form* loaded()
    {
        return controller.openWindow<Form>();
    }
};
