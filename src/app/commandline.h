#pragma once

#include "readings/readingexport.h"
#include "signs/reading.h"

#include <optional>
#include <QString>
#include <QStringList>

// What the program's command line asks for. It is read before any application object exists, to choose
// which one to build, and once more after, for texts in the language the application then speaks.
struct CommandLine
{
    // Where --export writes the reading, and where the reading comes from: exactly one of the two.
    struct Export
    {
        QString outputPath;
        ReadingExportFormat format = ReadingExportFormat::Pdf;
        // A saved reading, checked as Open checks it only when it is read.
        std::optional<QString> readingFile;
        // The reading of --birth-date, which has passed the input window's check.
        std::optional<Reading> birthReading;
    };

    // False when the program is to end at once, with exitStatus, once it has printed the two texts.
    bool start = true;
    int exitStatus = 0;
    QString standardOutput;
    QString standardError;
    // A saved reading to show in place of the input window.
    std::optional<QString> readingFile;
    // With start: no window at all, the reading is written here and the program ends.
    std::optional<Export> exportTo;
};

// The arguments as main receives them, the program first. Qt's own options (-platform, -style and the
// others every Qt program takes) are set aside, so that the answer is the same before the application
// object has taken them out and after. The version shown is the application's.
CommandLine readCommandLine(const QStringList& arguments);
