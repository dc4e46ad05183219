#pragma once

#include "platform/desktop.h"
#include "platform/filepath.h"

#include <optional>
#include <QByteArray>
#include <QString>

class QIODevice;
struct Sign;

// A saved reading is a file of one line: the scrambled sun-sign name in ISO 8859-1, ended by CR LF.
// Nothing else is kept; everything a reading shows follows from the sign.

QByteArray savedReadingBytes(const QString& sunSignName);

// The name on line 1, unscrambled and unchecked. Line 1 ends at the first CR or LF, so a file an editor
// saved with LF alone reads the same; anything after it is ignored. A device that cannot be read gives
// the empty name.
QString sunSignNameFromSavedReading(QIODevice& device);
QString sunSignNameFromSavedReading(const QByteArray& bytes);

// The sign a saved reading names. Null when the file is missing, cannot be read, is not a regular file,
// or its first line names no sign. Never waits for a writer, so a named pipe or a device is refused at
// once.
const Sign* readSavedReading(const FilePath& path);

// Writes the whole file or nothing: a save that fails leaves whatever was there before, and returns why
// it failed, in words for the user.
[[nodiscard]] std::optional<QString> saveReading(const QString& path, const Sign& sign);

// What the user is told when a reading could not be written to the path.
QString savingFailedMessage(const QString& path, const QString& reason);

// Only the last three characters of the path count, case-sensitively: "hcy".
bool hasSavedReadingExtension(const FilePath& path);

Desktop::FileDialog openReadingDialog();
Desktop::FileDialog saveReadingDialog();
