#pragma once

#include "platform/desktop.h"

#include <optional>
#include <QByteArray>
#include <QString>

class ReadingDocument;
class QWidget;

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

// What the result window's File menu takes a reading out as.
enum class ReadingOutput
{
    Print,   // the system's print dialog, then the pages on the chosen printer
    Pdf,     // a Save dialog, then the PDF
    Picture, // a Save dialog, then the PNG
    Palette, // a Save dialog, then the sign's colours as a GIMP palette
    Copy,    // the reading as plain text and as HTML on the clipboard
};

// Takes the reading out as the File menu entry asks, through the desktop, with every dialog and message
// modal over parent. A file is written whole or not at all, so an old file stays as it was on failure.
// A failure is told in a critical message, never a success.
void takeReadingOut(ReadingOutput output, const ReadingDocument& document, Desktop& desktop, QWidget* parent);

Desktop::FileDialog exportPdfDialog();
Desktop::FileDialog exportPictureDialog();
Desktop::FileDialog exportPaletteDialog();
