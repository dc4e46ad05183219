#include "readingexport.h"

#include "readings/palettefile.h"
#include "readings/readingdocument.h"
#include "readings/readingoutput.h"
#include "readings/wholefile.h"
#include "signs/signcatalogue.h"

#include <functional>
#include <QCoreApplication>
#include <QDir>
#include <QMimeData>
#include <QPrinter>

namespace {

void exportReading(Desktop& desktop, const Desktop::FileDialog& dialog, const QString& what,
                   const std::function<QByteArray()>& content)
{
    const QString path = desktop.getSaveFileName(dialog);
    if (path.isEmpty())
        return;
    const QByteArray bytes = content();
    const std::optional<QString> failure =
        bytes.isEmpty()
            ? std::optional(QCoreApplication::translate("ReadingExport", "It could not be drawn."))
            : writeWholeFile(path, bytes);
    if (failure)
        desktop.showMessage(notSavedMessage(what, path, *failure), Desktop::Icon::Critical);
}

} // namespace

void printReading(Desktop& desktop, const ReadingDocument& document)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(readingPageLayout());
    printer.setDocName(document.title());
    printer.setCreator(ReadingDocument::heading());
    if (!desktop.choosePrinter(printer))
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
        QCoreApplication::translate("ReadingExport", "The reading was not printed.\n%1").arg(reason),
        Desktop::Icon::Critical);
}

void exportReadingAsPdf(Desktop& desktop, const ReadingDocument& document)
{
    exportReading(desktop, exportPdfDialog(), QCoreApplication::translate("ReadingExport", "The PDF"),
                  [&] { return readingPdf(document); });
}

void exportReadingAsPicture(Desktop& desktop, const ReadingDocument& document)
{
    exportReading(desktop, exportPictureDialog(), QCoreApplication::translate("ReadingExport", "The picture"),
                  [&] { return readingPng(document); });
}

void exportReadingPalette(Desktop& desktop, const ReadingDocument& document)
{
    const Sign* sign = findSign(document.signName());
    exportReading(desktop, exportPaletteDialog(), QCoreApplication::translate("ReadingExport", "The palette"),
                  [&] { return sign ? signPalette(sign->index) : QByteArray(); });
}

void copyReading(Desktop& desktop, const ReadingDocument& document)
{
    auto content = std::make_unique<QMimeData>();
    content->setText(document.plainText());
    content->setHtml(document.html());
    desktop.setClipboard(std::move(content));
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
