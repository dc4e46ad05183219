#pragma once

#include <QByteArray>
#include <QString>

// The readers of outside input beyond the saved reading's, each with the promises it keeps. libFuzzer
// only notices crashes, so a broken promise aborts.
void check(bool promise, const char* what);

// The bytes a client sends the running copy's hand-over socket.
void readHandOverMessage(const QByteArray& received);
// An argument vector, its arguments separated by NUL as the system keeps them, through what main does
// with it before and after the application object exists.
void readArgumentVector(const QByteArray& bytes);
// The update reminder's "Duration" value, as a user or another program may have left it in the store.
void readStoredDuration(const QString& stored);
