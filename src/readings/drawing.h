#pragma once

#include <QImage>
#include <QPicture>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// The program's pictures are SVG drawings, but the program reads no SVG. When it is built, each drawing is
// recorded as Qt records painting (QPicture), and played back at whatever size and resolution it is shown,
// printed or exported at: on a screen to the pixel as the SVG would draw, in a PDF as the same shapes.
// The sizes shown most are also drawn ahead into bare pixels, which the program only copies. The build
// step that does both (tools/drawahead) shares this code, so that both give the same pixels.
namespace Drawing {

// Where a drawing's recording is kept: ":/signs/leo.svg" is recorded as ":/signs/leo.picture".
QString recordingPath(const QString& drawingPath);

// The drawing as recorded, whose bounding rectangle is the drawing's own; a null picture when there is
// none.
QPicture recording(const QString& drawingPath);

// Plays a recording into target on the painter's device, stretched to fill it, or with
// Qt::KeepAspectRatio as large as it fits and centred in it.
void play(QPainter& painter, const QPicture& recording, const QRectF& target,
          Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio);

// The drawing at size (device-independent pixels) for the device pixel ratio, on transparent; a null
// image when there is no recording.
QImage render(const QPicture& recording, QSize size, qreal devicePixelRatio = 1.0);
QImage render(const QString& drawingPath, QSize size, qreal devicePixelRatio = 1.0);

// Where the copy of a drawing drawn ahead at a size in device pixels is kept: ":/signs/leo.svg" at
// 200 x 200 is ":/signs/leo-200x200.pixels".
QString drawnAheadPath(const QString& drawingPath, QSize devicePixels);

// A copy drawn ahead holds the bare pixels, premultiplied 32-bit ARGB in the machine's byte order, row
// after row: unlike a PNG it needs no decoding, which took a third as long as drawing the SVG.
QByteArray drawnAheadBytes(const QImage& image);
// A null image when the bytes are not a picture of that size.
QImage fromDrawnAheadBytes(const QByteArray& bytes, QSize devicePixels);

} // namespace Drawing
