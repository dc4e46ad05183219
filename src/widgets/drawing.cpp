#include "drawing.h"

#include <cstring>
#include <QPainter>
#include <QSvgRenderer>

namespace Drawing {

QImage render(const QString& path, QSize size, qreal devicePixelRatio)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

QString drawnAheadPath(const QString& drawingPath, QSize devicePixels)
{
    QString base = drawingPath;
    if (base.endsWith(QLatin1String(".svg")))
        base.chop(4);
    return QStringLiteral("%1-%2x%3.pixels").arg(base).arg(devicePixels.width()).arg(devicePixels.height());
}

QByteArray drawnAheadBytes(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes;
    bytes.reserve(pixels.width() * pixels.height() * 4);
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4);
    return bytes;
}

QImage fromDrawnAheadBytes(const QByteArray& bytes, QSize devicePixels)
{
    const qsizetype rowBytes = qsizetype(devicePixels.width()) * 4;
    if (devicePixels.isEmpty() || bytes.size() != rowBytes * devicePixels.height())
        return {};
    QImage image(devicePixels, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), bytes.constData() + y * rowBytes, rowBytes);
    return image;
}

} // namespace Drawing
