#pragma once

#include "platform/filepath.h"

#include <QByteArray>
#include <QList>

// Whole-file reads and writes for tests that look at what the program leaves on disk, by the name's
// bytes, so that a test can use names that are not UTF-8 as well.
QByteArray fileContent(const FilePath& path); // "<unreadable>" when it cannot be read
bool writeFileContent(const FilePath& path, const QByteArray& content);
// The names in a folder, sorted, hidden ones too: QDir leaves out those that are not UTF-8.
QList<QByteArray> folderEntries(const FilePath& folder);
