#pragma once

#include "platform/desktop.h"

#include <optional>
#include <QByteArray>
#include <QString>

class ReadingDocument;

// The files a reading can be taken out as. The File menu and the command line write the same bytes.
enum class ReadingExportFormat
{
    Pdf,       // readingPdf
    Png,       // readingPng
    PlainText, // as Copy Reading puts it on the clipboard, UTF-8
    Html,      // as Copy Reading puts it on the clipboard, UTF-8
    Palette,   // the sign's colours as a GIMP palette
};

// The format a file name asks for by its extension, in any case: .pdf, .png, .txt, .html or .gpl.
std::optional<ReadingExportFormat> readingExportFormatFor(const QString& path);

// The document in the format; empty when it could not be made.
QByteArray readingExportBytes(const ReadingDocument& document, ReadingExportFormat format);

// The document in the format put in place of whatever the file held, whole or not at all: on failure an
// old file stays as it was. Returns why it failed, in words for the user, or nothing.
[[nodiscard]] std::optional<QString> writeReadingExport(const FilePath& path, const ReadingDocument& document,
                                                        ReadingExportFormat format);

// What the result window's File menu does with a reading. Each asks the user through the desktop and
// tells of a failure in a critical message, never of success.

// The system's print dialog, then the pages on the chosen printer.
void printReading(Desktop& desktop, const ReadingDocument& document);

// A Save dialog, then the file written whole or not at all: an old file stays as it was on failure.
void exportReadingAsPdf(Desktop& desktop, const ReadingDocument& document);
void exportReadingAsPicture(Desktop& desktop, const ReadingDocument& document);
// The sign's colours as a GIMP palette, for a paint or layout program.
void exportReadingPalette(Desktop& desktop, const ReadingDocument& document);

// The reading as plain text and as HTML, for pasting into a message or an editor.
void copyReading(Desktop& desktop, const ReadingDocument& document);

Desktop::FileDialog exportPdfDialog();
Desktop::FileDialog exportPictureDialog();
Desktop::FileDialog exportPaletteDialog();
