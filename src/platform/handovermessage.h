#pragma once

#include "platform/filepath.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// What a later start sends the copy that runs, to have it show a saved reading: the tag, the bytes of the
// file's absolute path, and a NUL byte that ends the message. For a name in UTF-8 these are its UTF-8,
// as copies that took only UTF-8 sent and understand; one that is not still reaches the file. Nothing else is
// ever accepted, so the listening copy can judge any bytes it is sent without trusting the sender. Once it
// has a whole, well-formed message it answers with the single byte Accepted.
namespace HandOverMessage {

inline constexpr char Tag[] = "halcyra-open\n";
inline constexpr char Accepted = '\x06';
// Linux's longest path, with its terminating NUL.
inline constexpr qsizetype LongestPath = 4096;
inline constexpr qsizetype LongestMessage = sizeof(Tag) - 1 + LongestPath;

// Empty when the path cannot be sent: not absolute, empty, too long or holding a NUL.
QByteArray encode(const FilePath& absolutePath);

struct Reading
{
    enum class Status
    {
        Incomplete, // a prefix of a message that may still become one
        Complete,
        Invalid
    };
    Status status;
    FilePath path; // when Complete
};

// Judges what has arrived so far. A message is Invalid as soon as its bytes can no longer lead to one,
// and also when anything follows its end.
Reading decode(QByteArrayView received);

} // namespace HandOverMessage
