#pragma once

#include "platform/filepath.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

// Sends a saved reading's absolute path to the copy that listens at socketPath (see handoverserver.h),
// with this start's activation token if it has one, waiting at most until the deadline. True only when
// that copy answered that it took the path.
bool handOverToListener(const QString& socketPath, const FilePath& absolutePath, QDeadlineTimer deadline,
                        const QByteArray& activationToken = {});
