#include "handovermessage.h"

namespace HandOverMessage {

namespace {

// Not constexpr: in a debug build the view checks its arguments with assertions that no constant can hold.
const QByteArrayView TagBytes(Tag, sizeof(Tag) - 1);

bool isSendable(const FilePath& path)
{
    return path.isAbsolute() && !path.bytes().contains('\0');
}

} // namespace

QByteArray encode(const FilePath& absolutePath)
{
    if (!isSendable(absolutePath))
        return {};
    const QByteArray& path = absolutePath.bytes();
    // The NUL that ends the message counts towards the path's limit, as it does for the system.
    if (path.size() >= LongestPath)
        return {};
    return TagBytes.toByteArray() + path + '\0';
}

Reading decode(QByteArrayView received)
{
    const Reading invalid{Reading::Status::Invalid, {}};
    const qsizetype head = std::min(received.size(), TagBytes.size());
    if (received.first(head) != TagBytes.first(head) || received.size() > LongestMessage)
        return invalid;
    const qsizetype end = received.indexOf('\0');
    if (end < 0)
        return received.size() < LongestMessage ? Reading{Reading::Status::Incomplete, {}} : invalid;
    if (end != received.size() - 1 || end < TagBytes.size())
        return invalid;

    // The bytes as they came, a byte order mark too, which then makes the path relative and the message
    // invalid.
    const FilePath path =
        FilePath::fromBytes(received.sliced(TagBytes.size(), end - TagBytes.size()).toByteArray());
    if (!isSendable(path))
        return invalid;
    return {Reading::Status::Complete, path};
}

} // namespace HandOverMessage
