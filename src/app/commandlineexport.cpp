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
    std::optional<QString> sign = request.birthSign;
    if (request.readingFile) {
        // The checks and the message of the input window's Open.
        const FilePath& path = *request.readingFile;
        sign = hasSavedReadingExtension(path) ? readSavedReading(path) : std::nullopt;
        if (!sign)
            return failed(path, QCoreApplication::translate("Program", "Please Check The File."));
    }
    // Both ways of naming the reading give one of the twelve signs, so this is only a safeguard.
    const std::optional<ReadingDocument> document = sign ? ReadingDocument::forSign(*sign) : std::nullopt;
    if (!document)
        return failed(request.outputPath,
                      QCoreApplication::translate("ReadingExport", "It could not be drawn."));
    if (const auto failure = writeReadingExport(request.outputPath, *document, request.format))
        return failed(request.outputPath, *failure);
    return {};
}
