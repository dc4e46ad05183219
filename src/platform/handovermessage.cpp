#include "handovermessage.h"

#include <algorithm>

namespace HandOverMessage {

namespace {

// Not constexpr: in a debug build the view checks its arguments with assertions that no constant can hold.
const QByteArrayView TagBytes(Tag, sizeof(Tag) - 1);
const QByteArrayView TokenFieldBytes(TokenField, sizeof(TokenField) - 1);

bool isSendable(const FilePath& path)
{
    return path.isAbsolute() && !path.bytes().contains('\0');
}

// As much of the token as has come, which may be all of it.
bool mayBeToken(QByteArrayView token)
{
    return token.size() <= LongestToken &&
           std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < '\x7f'; });
}

bool isToken(QByteArrayView token)
{
    return !token.isEmpty() && mayBeToken(token);
}

// The bytes begin as the text does, or are a beginning of it.
bool beginsLike(QByteArrayView bytes, QByteArrayView text)
{
    const qsizetype head = std::min(bytes.size(), text.size());
    return bytes.first(head) == text.first(head);
}

} // namespace

QByteArray encode(const FilePath& absolutePath, QByteArrayView activationToken)
{
    if (!isSendable(absolutePath))
        return {};
    const QByteArray& path = absolutePath.bytes();
    // The NUL that ends the message counts towards the path's limit, as it does for the system.
    if (path.size() >= LongestPath)
        return {};
    QByteArray message = TagBytes.toByteArray();
    if (isToken(activationToken))
        message.append(TokenFieldBytes).append(activationToken).append('\n');
    return message + path + '\0';
}

Reading decode(QByteArrayView received)
{
    const Reading invalid{Reading::Status::Invalid, {}, {}};
    const Reading incomplete{Reading::Status::Incomplete, {}, {}};
    if (!beginsLike(received, TagBytes))
        return invalid;
    QByteArrayView rest = received.sliced(std::min(received.size(), TagBytes.size()));

    QByteArray token;
    if (beginsLike(rest, TokenFieldBytes)) {
        if (rest.size() <= TokenFieldBytes.size())
            return incomplete;
        const QByteArrayView line = rest.sliced(TokenFieldBytes.size());
        const qsizetype lineEnd = line.indexOf('\n');
        if (!mayBeToken(lineEnd < 0 ? line : line.first(lineEnd)) || lineEnd == 0)
            return invalid;
        if (lineEnd < 0)
            return incomplete;
        token = line.first(lineEnd).toByteArray();
        rest = line.sliced(lineEnd + 1);
    }

    // The path and the NUL that ends it.
    if (rest.size() > LongestPath)
        return invalid;
    const qsizetype end = rest.indexOf('\0');
    if (end < 0)
        return rest.size() < LongestPath ? incomplete : invalid;
    if (end != rest.size() - 1)
        return invalid;

    // The bytes as they came, a byte order mark too, which then makes the path relative and the message
    // invalid.
    const FilePath path = FilePath::fromBytes(rest.first(end).toByteArray());
    if (!isSendable(path))
        return invalid;
    return {Reading::Status::Complete, path, token};
}

} // namespace HandOverMessage
