#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Turning the SVG drawings into pictures, shared by the program and by the build step that draws the
// pictures shown most ahead of time, so that both give the same pixels.
namespace Drawing {

// The drawing at size (device-independent pixels) for the device pixel ratio; a null image when the
// drawing cannot be read.
QImage render(const QString& path, QSize size, qreal devicePixelRatio = 1.0);

// Where the copy of a drawing drawn ahead at a size in device pixels is kept: ":/signs/leo.svg" at
// 200 x 200 is ":/signs/leo-200x200.pixels".
QString drawnAheadPath(const QString& drawingPath, QSize devicePixels);

// A copy drawn ahead holds the bare pixels, premultiplied 32-bit ARGB in the machine's byte order, row
// after row: unlike a PNG it needs no decoding, which took a third as long as drawing the SVG.
QByteArray drawnAheadBytes(const QImage& image);
// A null image when the bytes are not a picture of that size.
QImage fromDrawnAheadBytes(const QByteArray& bytes, QSize devicePixels);

} // namespace Drawing
