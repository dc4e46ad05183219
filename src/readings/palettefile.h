#pragma once

#include <optional>
#include <QByteArray>
#include <QString>

// A sign's colours as a GIMP palette (.gpl), the palette file that GIMP, Inkscape, Krita and Scribus all
// read: the header as GIMP writes it, named "Halcyra <Sign>", then one "R G B<TAB>name" line per distinct
// colour in the order the reading lists them. UTF-8 with LF line ends. Empty for an index that is no sign.
QByteArray signPalette(int signIndex);

// The sign's palette put in place of whatever the file held, whole or not at all: on failure an old file
// stays as it was. Returns why it failed, in words for the user, or nothing.
[[nodiscard]] std::optional<QString> writeSignPalette(const QString& path, int signIndex);
