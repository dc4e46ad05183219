#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures are SVG drawings, rendered at the size they are shown at. The sizes shown most
// were drawn when the program was built and are only copied (see drawing.h).
namespace Artwork {

// size is in device-independent pixels; the pixmap is sharp at the given device pixel ratio. A drawing
// that cannot be read gives a null pixmap.
QPixmap render(const QString& path, QSize size, qreal devicePixelRatio = 1.0);

// The round blue-violet wheel with a white star that every window carries, drawn at whatever size is
// asked for.
QIcon programIcon();

} // namespace Artwork

// The result window's image list: the twelve sign pictures, numbered from 1 in sign-index order.
namespace SignImageList {

inline constexpr QSize PictureSize{200, 200};

// "aries" to "pisces"; empty for a number the list lacks.
QString key(int number);
// A null pixmap for a number the list lacks.
QPixmap picture(int number, qreal devicePixelRatio = 1.0);

} // namespace SignImageList
