#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// A file's name as the system takes it. On Linux a name is bytes, which need not be UTF-8: a file manager
// or a shell passes such a name, saved by another program or on another system, as readily as any other.
// Qt's text holds only what UTF-8 can say and turns every other byte into U+FFFD, which names another
// file or none; so a name that comes from outside (the command line, a later start's hand-over) is kept
// as its bytes from the argument to the system call. A name that comes from Qt (a file dialog, a window)
// is text already and converts without loss.
class FilePath
{
public:
    FilePath() = default;
    // Implicit, as every name that Qt has as text names a file this way too.
    FilePath(const QString& name);
    static FilePath fromBytes(QByteArray bytes);

    const QByteArray& bytes() const { return m_bytes; }
    bool isEmpty() const { return m_bytes.isEmpty(); }
    bool isAbsolute() const { return m_bytes.startsWith('/'); }
    // The name to show: each byte that is not UTF-8 appears as U+FFFD.
    QString text() const;
    // Whether Qt's file classes, which take a name as text, reach this very file.
    bool isText() const;
    // Put after the working folder's own bytes when it is relative, as the system would take it.
    FilePath absolute() const;

    friend bool operator==(const FilePath&, const FilePath&) = default;

    // An argument of the command line, as text for QCommandLineParser, and back as the bytes it was.
    // What is not UTF-8 travels byte by byte as a lone surrogate, U+DC80 to U+DCFF, which no UTF-8
    // decodes to, so that each argument comes back as exactly the bytes given.
    static QString argumentText(QByteArrayView bytes);
    static FilePath fromArgument(QStringView argument);

private:
    QByteArray m_bytes;
};
