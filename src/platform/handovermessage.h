#pragma once

#include "platform/filepath.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// What a later start sends the copy that runs, to have it show a saved reading: the tag, a line with
// the later start's activation token if it has one, the bytes of the file's absolute path, and a NUL
// byte that ends the message:
//
//   "halcyra-open\n" [ "activation-token " TOKEN "\n" ] PATH "\0"
//
// For a name in UTF-8 the path is its UTF-8, as copies that took only UTF-8 sent and understand; one
// that is not still reaches the file. A start without a token sends what every earlier version sent. The
// token comes before the path, as only the NUL ends a path, which may hold line breaks. Nothing else is
// ever accepted, so the listening copy can judge any bytes it is sent without trusting the sender. Once
// it has a whole, well-formed message it answers with the single byte Accepted.
namespace HandOverMessage {

inline constexpr char Tag[] = "halcyra-open\n";
inline constexpr char TokenField[] = "activation-token ";
inline constexpr char Accepted = '\x06';
// Linux's longest path, with its terminating NUL.
inline constexpr qsizetype LongestPath = 4096;
// An XDG activation token, as a desktop hands it to a program it starts: 1 to LongestToken characters of
// printable ASCII other than the space. Compositors give out far shorter ones.
inline constexpr qsizetype LongestToken = 255;
inline constexpr qsizetype LongestMessage =
    sizeof(Tag) - 1 + sizeof(TokenField) - 1 + LongestToken + 1 + LongestPath;

// Empty when the path cannot be sent: not absolute, empty, too long or holding a NUL. A token that is
// not one is left out, and the path sent without it.
QByteArray encode(const FilePath& absolutePath, QByteArrayView activationToken = {});

struct Reading
{
    enum class Status
    {
        Incomplete, // a prefix of a message that may still become one
        Complete,
        Invalid
    };
    Status status;
    FilePath path;              // when Complete
    QByteArray activationToken; // when Complete, empty for a message without one
};

// Judges what has arrived so far. A message is Invalid as soon as its bytes can no longer lead to one,
// and also when anything follows its end.
Reading decode(QByteArrayView received);

} // namespace HandOverMessage
