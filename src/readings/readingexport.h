#pragma once

#include "platform/desktop.h"

class ReadingDocument;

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
