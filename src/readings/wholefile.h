#pragma once

#include "platform/filepath.h"

#include <optional>
#include <QByteArray>
#include <QString>

// Puts bytes in place of whatever the file held, through a temporary file beside it that is renamed
// over the old one only once every byte is written. A write that fails leaves the old file exactly as
// it was and no temporary file behind. Returns why it failed, in words for the user, or nothing. A name
// that is not UTF-8 is refused: QSaveFile, which takes names as text, cannot reach that file.
[[nodiscard]] std::optional<QString> writeWholeFile(const FilePath& path, const QByteArray& bytes);

// What the user is told when a write failed: that what ("The reading", "The PDF") was not saved to the
// path, and the reason.
QString notSavedMessage(const QString& what, const QString& path, const QString& reason);
