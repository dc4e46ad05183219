#pragma once

#include <QByteArray>
#include <QImage>
#include <QLocale>
#include <QPageLayout>

class QPagedPaintDevice;
class ReadingDocument;

// The reading's pages on paper, in a PDF file and in a picture, all from the same layout.

// The paper of the locale, A4 or, where the locale measures in US units, Letter, with margins that every
// printer can print inside.
QPageLayout readingPageLayout(const QLocale& locale = QLocale::system());

// Paints every page on a printer or PDF writer that the caller has set up. False when the device could
// not be painted on.
[[nodiscard]] bool paintReading(const ReadingDocument& document, QPagedPaintDevice& device);

// A PDF whose title names the sign; empty if it could not be made.
QByteArray readingPdf(const ReadingDocument& document, const QPageLayout& layout = readingPageLayout());

// The pages at 150 dots per inch on white, one below the other; a PNG of them, empty if it could not be
// made.
QImage readingPicture(const ReadingDocument& document, const QPageLayout& layout = readingPageLayout());
QByteArray readingPng(const ReadingDocument& document, const QPageLayout& layout = readingPageLayout());
