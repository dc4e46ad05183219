#pragma once

#include "platform/desktop.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// A saved reading is a file of one line: the scrambled sun-sign name in ISO 8859-1, ended by CR LF.
// Nothing else is kept; everything a reading shows follows from the sign.

QByteArray savedReadingBytes(const QString& sunSignName);

// The name on line 1, unscrambled and unchecked. Anything after the first CR is ignored; a device that
// cannot be read gives the empty name.
QString sunSignNameFromSavedReading(QIODevice& device);
QString sunSignNameFromSavedReading(const QByteArray& bytes);
QString readSavedReading(const QString& path);

// Writes the whole file or nothing: a save that fails leaves whatever was there before.
bool saveReading(const QString& path, const QString& sunSignName);

// Only the last three characters of the path count, case-sensitively: "hcy".
bool hasSavedReadingExtension(const QString& path);

Desktop::FileDialog openReadingDialog();
Desktop::FileDialog saveReadingDialog();
