#pragma once

// Everything the in-process benchmark knows of the program's windows, in one place: which window comes
// first, the names of its controls and of the result window's File menu entries, and how a reading is
// asked for. When the windows change, this is the one file to follow them.

#include "programfixture.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class ProgramDriver
{
public:
    // The File menu entries of the result window that take a reading out, by the benchmark's short names.
    static QStringList takeOutEntries();

    // Starts the program; gives its input window, or nothing when it did not start.
    QWidget* start();
    // What a person types into the input window before asking for a reading.
    void enterBirthday();
    // The file the next file dialog chooses, and the file the next print dialog prints into.
    void chooseFile(const QString& path);
    void printIntoFile(const QString& path);

    // The input window's proceed and Open buttons, clicked as a person does; each gives the result
    // window that it led to, if any.
    QWidget* proceed();
    QWidget* open();
    // Starts the program and asks for a reading from its input window; gives the result window.
    QWidget* showReading();
    // Triggers a File menu entry of the result window by its short name; false when it is missing.
    bool takeOut(const QString& entry);

    QWidget* resultWindow();
    bool showsTheReadingAskedFor();
    bool reportedAFailure() const;
    void unloadAll();

private:
    QWidget* click(const char* button);

    ProgramFixture m_fixture;
};
