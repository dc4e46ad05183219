#pragma once

#include "platform/filepath.h"
#include "readings/readingexport.h"
#include "signs/reading.h"

#include <optional>
#include <QString>
#include <QStringList>

// What the program's command line asks for. The arguments come as FilePath::argumentText gives them, so
// that a file's name keeps its bytes, the program first.
struct CommandLine
{
    // Where --export writes the reading, and where the reading comes from: exactly one of the two.
    struct Export
    {
        FilePath outputPath;
        ReadingExportFormat format = ReadingExportFormat::Pdf;
        // A saved reading, checked as Open checks it only when it is read.
        std::optional<FilePath> readingFile;
        // The reading of --birth-date, which has passed the input window's check.
        std::optional<Reading> birthReading;
    };

    // False when the program is to end at once, with exitStatus, once it has printed the two texts.
    bool start = true;
    int exitStatus = 0;
    QString standardOutput;
    QString standardError;
    // A saved reading to show in place of the input window.
    std::optional<FilePath> readingFile;
    // With start: no window at all, the reading is written here and the program ends.
    std::optional<Export> exportTo;
};

// The application object that a command line calls for; there can be only one.
enum class ApplicationNeeded
{
    Text,    // help, the version or a mistake: a QCoreApplication, and no display
    Export,  // an application on Qt's offscreen platform, for the fonts and pictures of the document
    Windows, // a QApplication on the desktop's window system
};

// Chosen from the arguments as main receives them, before Qt has taken its own options out of them,
// which only the application object can do: Qt's options, and its platform plugin's, are Qt's to know.
// An option the program does not know, written as Qt writes its own, a word after one dash (-style,
// -title), may be one of them; such a line is judged once Qt has taken its own out. Any other mistake
// is told with no display.
ApplicationNeeded applicationNeeded(const QStringList& arguments);

// The arguments that Qt has left once the application object exists, read. Help and the version are
// answered whatever else the line holds, as options that only a window system would take out may be
// among it. Writes nothing: the texts are for the caller to print. The version and the program's name
// in the texts are the application's.
CommandLine readCommandLine(const QStringList& arguments);
