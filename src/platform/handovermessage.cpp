#include "handovermessage.h"

#include <QStringDecoder>

namespace HandOverMessage {

namespace {

// Not constexpr: in a debug build the view checks its arguments with assertions that no constant can hold.
const QByteArrayView TagBytes(Tag, sizeof(Tag) - 1);

bool isSendable(const QString& path)
{
    return path.startsWith(QLatin1Char('/')) && !path.contains(QChar(0));
}

} // namespace

QByteArray encode(const QString& absolutePath)
{
    if (!isSendable(absolutePath))
        return {};
    const QByteArray path = absolutePath.toUtf8();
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

    // A byte order mark is kept, so that it makes the path relative and the message invalid, rather than
    // being dropped and letting a different path through.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString path = utf8(received.sliced(TagBytes.size(), end - TagBytes.size()));
    if (utf8.hasError() || !isSendable(path))
        return invalid;
    return {Reading::Status::Complete, path};
}

} // namespace HandOverMessage
