#include "drawing.h"

#include <cstring>
#include <QFile>
#include <QPainter>

namespace Drawing {

namespace {

QString withoutSvgSuffix(const QString& drawingPath)
{
    QString base = drawingPath;
    if (base.endsWith(QLatin1String(".svg")))
        base.chop(4);
    return base;
}

} // namespace

QString recordingPath(const QString& drawingPath)
{
    return withoutSvgSuffix(drawingPath) + QLatin1String(".picture");
}

QPicture recording(const QString& drawingPath)
{
    const QString path = recordingPath(drawingPath);
    QPicture picture;
    if (!QFile::exists(path) || !picture.load(path))
        return QPicture();
    return picture;
}

void play(QPainter& painter, const QPicture& recording, const QRectF& target, Qt::AspectRatioMode mode)
{
    const QRectF source = recording.boundingRect();
    if (source.isEmpty() || target.isEmpty())
        return;
    painter.save();
    // The drawing's own rectangle onto the target, step by step as an SVG renderer maps its view box onto
    // the rectangle it draws into, so that the playback reaches the very same pixels.
    QSizeF fitted = target.size();
    if (mode == Qt::KeepAspectRatio) {
        fitted = source.size();
        fitted.scale(target.size(), Qt::KeepAspectRatio);
    }
    painter.translate(target.x() + (target.width() - fitted.width()) / 2,
                      target.y() + (target.height() - fitted.height()) / 2);
    painter.scale(fitted.width() / source.width(), fitted.height() / source.height());
    painter.translate(-source.topLeft());
    // A recording plays back enlarged from the screen's resolution to the device's, while the drawing is
    // measured in the painter's own coordinates.
    painter.scale(qreal(recording.logicalDpiX()) / painter.device()->logicalDpiX(),
                  qreal(recording.logicalDpiY()) / painter.device()->logicalDpiY());
    // The recording leaves out any pen or brush it found at QPainter's defaults.
    painter.setPen(QPen());
    painter.setBrush(Qt::NoBrush);
    painter.drawPicture(0, 0, recording);
    painter.restore();
}

QImage render(const QPicture& recording, QSize size, qreal devicePixelRatio)
{
    if (recording.isNull())
        return {};
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    play(painter, recording, QRectF(QPointF(0, 0), size));
    return image;
}

QImage render(const QString& drawingPath, QSize size, qreal devicePixelRatio)
{
    return render(recording(drawingPath), size, devicePixelRatio);
}

QString drawnAheadPath(const QString& drawingPath, QSize devicePixels)
{
    return QStringLiteral("%1-%2x%3.pixels")
        .arg(withoutSvgSuffix(drawingPath))
        .arg(devicePixels.width())
        .arg(devicePixels.height());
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
