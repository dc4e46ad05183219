#pragma once

#include <QImage>

// A page picture in 8-bit palette form, for a PNG that packs several times faster than true colour: a
// PNG encoder tries five ways of predicting every row of a true-colour picture before packing it, which a
// page of white paper and black text gains nothing from, and skips them for a palette picture.
//
// The exact colours, such as those of the swatches that name a colour, keep their value whatever they
// are and however few pixels show them, up to 128 of them. Other greys, the paper and the text, keep
// their value to within 2 in 255, black and white exactly. The other colours are kept exactly while
// there are few of them; beyond that, the most used ones (a flat part of a drawing) stay exact and the
// rest, the few pixels each of a drawing's shading, are shared out over the entries left, as in a GIF.
//
// page is a Format_RGB32 picture; a null image comes back when it cannot be made.
QImage indexedPage(const QImage& page, const QList<QRgb>& exactColours = {});
