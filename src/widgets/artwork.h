#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures, drawn at the size they are shown at from the drawings' recordings. The sizes
// shown most were drawn when the program was built and are only copied (see readings/drawing.h).
namespace Artwork {

// size is in device-independent pixels; the pixmap is sharp at the given device pixel ratio. A drawing
// that cannot be read gives a null pixmap.
QPixmap render(const QString& path, QSize size, qreal devicePixelRatio = 1.0);

// The round blue-violet wheel with a white star that every window carries, drawn at whatever size is
// asked for.
QIcon programIcon();

} // namespace Artwork

// A sign's picture as the result window shows it.
namespace SignPicture {

inline constexpr QSize Size{200, 200};

// drawing is the sign's SVG resource (Sign::picture()); a null pixmap when it cannot be read.
QPixmap draw(const QString& drawing, qreal devicePixelRatio = 1.0);

} // namespace SignPicture
