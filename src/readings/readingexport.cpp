#include "readingexport.h"

#include "readings/palettefile.h"
#include "readings/readingdocument.h"
#include "readings/readingoutput.h"
#include "readings/wholefile.h"
#include "signs/signcatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QPrinter>

namespace {

void exportReading(Desktop& desktop, QWidget* parent, const Desktop::FileDialog& dialog, const QString& what,
                   const ReadingDocument& document, ReadingExportFormat format)
{
    const QString path = desktop.getSaveFileName(parent, dialog);
    if (path.isEmpty())
        return;
    if (const auto failure = writeReadingExport(path, document, format))
        desktop.showMessage(parent, notSavedMessage(what, path, *failure), Desktop::Icon::Critical);
}

void printReading(Desktop& desktop, QWidget* parent, const ReadingDocument& document)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(readingPageLayout());
    printer.setDocName(document.title());
    printer.setCreator(ReadingDocument::heading());
    if (!desktop.choosePrinter(parent, printer))
        return;
    if (paintReading(document, printer))
        return;
    // A print dialog also offers printing into a file.
    const QString reason =
        printer.outputFileName().isEmpty()
            ? QCoreApplication::translate("ReadingExport", "The printer %1 could not be used.")
                  .arg(printer.printerName())
            : QCoreApplication::translate("ReadingExport", "The file %1 could not be written.")
                  .arg(QDir::toNativeSeparators(printer.outputFileName()));
    desktop.showMessage(
        parent, QCoreApplication::translate("ReadingExport", "The reading was not printed.\n%1").arg(reason),
        Desktop::Icon::Critical);
}

void copyReading(Desktop& desktop, const ReadingDocument& document)
{
    auto content = std::make_unique<QMimeData>();
    content->setText(document.plainText());
    content->setHtml(document.html());
    desktop.setClipboard(std::move(content));
}

} // namespace

std::optional<ReadingExportFormat> readingExportFormatFor(const QString& path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("pdf"))
        return ReadingExportFormat::Pdf;
    if (extension == QLatin1String("png"))
        return ReadingExportFormat::Png;
    if (extension == QLatin1String("txt"))
        return ReadingExportFormat::PlainText;
    if (extension == QLatin1String("html"))
        return ReadingExportFormat::Html;
    if (extension == QLatin1String("gpl"))
        return ReadingExportFormat::Palette;
    return std::nullopt;
}

QByteArray readingExportBytes(const ReadingDocument& document, ReadingExportFormat format)
{
    switch (format) {
    case ReadingExportFormat::Pdf:
        return readingPdf(document);
    case ReadingExportFormat::Png:
        return readingPng(document);
    case ReadingExportFormat::PlainText:
        return document.plainText().toUtf8();
    case ReadingExportFormat::Html:
        return document.html().toUtf8();
    case ReadingExportFormat::Palette:
        return signPalette(document.sign().index);
    }
    return {};
}

std::optional<QString> writeReadingExport(const FilePath& path, const ReadingDocument& document,
                                          ReadingExportFormat format)
{
    const QByteArray bytes = readingExportBytes(document, format);
    if (bytes.isEmpty())
        return QCoreApplication::translate("ReadingExport", "It could not be drawn.");
    return writeWholeFile(path, bytes);
}

void takeReadingOut(ReadingOutput output, const ReadingDocument& document, Desktop& desktop, QWidget* parent)
{
    switch (output) {
    case ReadingOutput::Print:
        printReading(desktop, parent, document);
        return;
    case ReadingOutput::Pdf:
        exportReading(desktop, parent, exportPdfDialog(),
                      QCoreApplication::translate("ReadingExport", "The PDF"), document,
                      ReadingExportFormat::Pdf);
        return;
    case ReadingOutput::Picture:
        exportReading(desktop, parent, exportPictureDialog(),
                      QCoreApplication::translate("ReadingExport", "The picture"), document,
                      ReadingExportFormat::Png);
        return;
    case ReadingOutput::Palette:
        exportReading(desktop, parent, exportPaletteDialog(),
                      QCoreApplication::translate("ReadingExport", "The palette"), document,
                      ReadingExportFormat::Palette);
        return;
    case ReadingOutput::Copy:
        copyReading(desktop, document);
        return;
    }
}

Desktop::FileDialog exportPdfDialog()
{
    return {QCoreApplication::translate("ReadingExport", "Export as PDF"),
            QCoreApplication::translate("ReadingExport", "PDF (*.pdf)"), QStringLiteral("pdf")};
}

Desktop::FileDialog exportPictureDialog()
{
    return {QCoreApplication::translate("ReadingExport", "Export as Picture"),
            QCoreApplication::translate("ReadingExport", "PNG image (*.png)"), QStringLiteral("png")};
}

Desktop::FileDialog exportPaletteDialog()
{
    return {QCoreApplication::translate("ReadingExport", "Export Palette"),
            QCoreApplication::translate("ReadingExport", "GIMP palette (*.gpl)"), QStringLiteral("gpl")};
}
