#include "readingoutput.h"

#include "readings/indexedpage.h"
#include "readings/readingdocument.h"
#include "readings/readingpages.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr int PictureDotsPerInch = 150;

// Where printers cannot print lies well inside this on every side.
constexpr QMarginsF PrintableMargins{18, 15, 18, 15}; // millimetres

void setDotsPerInch(QImage& image, int dotsPerInch)
{
    const int dotsPerMetre = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
}

// A swatch shows the very colour it names, in the picture as on screen, on paper and in the palette.
QList<QRgb> swatchColours(const ReadingDocument& document)
{
    QList<QRgb> colours;
    for (const auto& section : document.sections()) {
        for (const auto& cell : section.cells) {
            for (const NamedColour& named : cell.colours)
                colours << named.colour.rgb();
        }
    }
    return colours;
}

} // namespace

QPageLayout readingPageLayout(const QLocale& locale)
{
    // Only the United States' measures go with Letter; the United Kingdom's imperial ones go with A4.
    const QPageSize::PageSizeId size =
        locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
    return QPageLayout(QPageSize(size), QPageLayout::Portrait, PrintableMargins, QPageLayout::Millimeter);
}

bool paintReading(const ReadingDocument& document, QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const ReadingPages pages(document, device, QSizeF(device.width(), device.height()));
    for (int page = 0; page < pages.pageCount(); ++page) {
        if (page > 0 && !device.newPage())
            return false;
        pages.paintPage(painter, page);
    }
    return painter.end();
}

QByteArray readingPdf(const ReadingDocument& document, const QPageLayout& layout)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(document.title());
    writer.setCreator(ReadingDocument::heading());
    writer.setPageLayout(layout);
    if (!paintReading(document, writer))
        return {};
    return pdf;
}

QImage readingPicture(const ReadingDocument& document, const QPageLayout& layout)
{
    const QRect page = layout.fullRectPixels(PictureDotsPerInch);
    const QRect body = layout.paintRectPixels(PictureDotsPerInch);
    // The layout only needs the resolution, which a one-pixel image of the same density gives.
    QImage probe(1, 1, QImage::Format_RGB32);
    setDotsPerInch(probe, PictureDotsPerInch);
    const ReadingPages pages(document, probe, body.size());

    QImage picture(page.width(), page.height() * pages.pageCount(), QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    setDotsPerInch(picture, PictureDotsPerInch);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    for (int p = 0; p < pages.pageCount(); ++p) {
        painter.save();
        painter.translate(body.left(), p * page.height() + body.top());
        pages.paintPage(painter, p);
        painter.restore();
    }
    return picture;
}

QByteArray readingPng(const ReadingDocument& document, const QPageLayout& layout)
{
    const QImage picture = indexedPage(readingPicture(document, layout), swatchColours(document));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // zlib's fastest packing: harder packing took twice as long for a file a few per cent smaller.
    constexpr int PackingQuality = 80;
    if (picture.isNull() || !picture.save(&buffer, "PNG", PackingQuality))
        return {};
    return png;
}
