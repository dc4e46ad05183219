#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and writes for tests that look at what the program leaves on disk.
QByteArray fileContent(const QString& path); // "<unreadable>" when it cannot be read
bool writeFileContent(const QString& path, const QByteArray& content);
