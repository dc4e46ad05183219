#pragma once

#include "app/commandline.h"

#include <QString>

// What an export from the command line ends with: its status and what goes to standard error.
struct ExportOutcome
{
    int exitStatus = 0;
    QString standardError;
};

// Writes the reading that --export asks for, with no window and nothing else of the program's life: no
// single-copy rule, no hand-over, no update reminder, no setting. Needs a QGuiApplication, for the fonts
// and the pictures of the PDF and PNG.
ExportOutcome exportFromCommandLine(const CommandLine::Export& request);
