#pragma once

#include "app/program.h"
#include "fakedesktop.h"
#include "windowhelpers.h"

#include <QWidget>

class frmHalcyraResult;

// A program on a fake desktop, for tests of what the program does with its windows.
struct ProgramFixture : WindowHelpers
{
    FakeDesktop desktop;
    Program program{desktop};

    ~ProgramFixture();

    // Starts the program and asks for the reading of the given birthday from the input window, as a user
    // would; gives the result window that it leads to, if any.
    frmHalcyraResult* askForReading(int day, int month);

    template <class Form>
    Form* loaded()
    {
        return program.forms().loaded<Form>();
    }
};
