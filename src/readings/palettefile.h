#pragma once

#include <QByteArray>
#include <QString>

// A sign's colours as a GIMP palette (.gpl), the palette file that GIMP, Inkscape, Krita and Scribus all
// read: the header as GIMP writes it, named "Halcyra <Sign>", then one "R G B<TAB>name" line per distinct
// colour in the order the reading lists them. UTF-8 with LF line ends. Empty for an index that is no sign.
QByteArray signPalette(int signIndex);
