#pragma once

#include <optional>
#include <QString>
#include <QStringList>

// What the program's command line asks for. It is read once, before any window exists, and start-up is
// handed what it found.
struct CommandLine
{
    // False when the program is to end at once, with exitStatus, once it has printed the two texts.
    bool start = true;
    int exitStatus = 0;
    QString standardOutput;
    QString standardError;
    // A saved reading to show in place of the input window.
    std::optional<QString> readingFile;
};

// The arguments as QCoreApplication::arguments() gives them: the program first, Qt's own options
// already taken out. The version shown is the application's.
CommandLine readCommandLine(const QStringList& arguments);
