#pragma once

#include "platform/filepath.h"

#include <QDeadlineTimer>
#include <QString>

// Sends a saved reading's absolute path to the copy that listens at socketPath (see handoverserver.h),
// waiting at most until the deadline. True only when that copy answered that it took the path.
bool handOverToListener(const QString& socketPath, const FilePath& absolutePath, QDeadlineTimer deadline);
