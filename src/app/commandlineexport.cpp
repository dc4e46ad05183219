#include "commandlineexport.h"

#include "readings/readingdocument.h"
#include "readings/savedreading.h"

#include <QCoreApplication>
#include <QDir>

namespace {

constexpr int ExportFailed = 1;

ExportOutcome failed(const FilePath& path, const QString& why)
{
    return {ExportFailed,
            QStringLiteral("%1: %2: %3\n")
                .arg(QCoreApplication::applicationName(), QDir::toNativeSeparators(path.text()), why)};
}

} // namespace

ExportOutcome exportFromCommandLine(const CommandLine::Export& request)
{
    std::optional<Reading> reading = request.birthReading;
    if (request.readingFile) {
        // The checks and the message of the input window's Open.
        const FilePath& path = *request.readingFile;
        const Sign* sign = hasSavedReadingExtension(path) ? readSavedReading(path) : nullptr;
        if (!sign)
            return failed(path, QCoreApplication::translate("Program", "Please Check The File."));
        reading = Reading::ofSign(*sign);
    }
    // The command line asks for exactly one of the two, so this is only a safeguard.
    if (!reading || !reading->sign)
        return failed(request.outputPath,
                      QCoreApplication::translate("ReadingExport", "It could not be drawn."));
    if (const auto failure =
            writeReadingExport(request.outputPath, ReadingDocument(*reading), request.format))
        return failed(request.outputPath, *failure);
    return {};
}
