#include "filepath.h"

#include <cstdlib>
#include <memory>
#include <QFile>
#include <unistd.h>

namespace {

constexpr char16_t EscapedBytes = 0xDC00;
constexpr char16_t FirstEscapedByte = EscapedBytes + 0x80;
constexpr char16_t LastEscapedByte = EscapedBytes + 0xFF;

// The length of the UTF-8 sequence a byte begins, or 0 when no sequence begins with it.
qsizetype sequenceLength(uchar lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

} // namespace

FilePath::FilePath(const QString& name)
    : m_bytes(QFile::encodeName(name))
{}

FilePath FilePath::fromBytes(QByteArray bytes)
{
    FilePath path;
    path.m_bytes = std::move(bytes);
    return path;
}

QString FilePath::text() const
{
    return QFile::decodeName(m_bytes);
}

bool FilePath::isText() const
{
    return QFile::encodeName(text()) == m_bytes;
}

FilePath FilePath::absolute() const
{
    if (isAbsolute())
        return *this;
    const std::unique_ptr<char, decltype(&std::free)> folder(::getcwd(nullptr, 0), &std::free);
    // A working folder that is gone leaves the name relative, which nothing that needs it absolute takes.
    if (!folder)
        return *this;
    QByteArray bytes(folder.get());
    if (!bytes.endsWith('/'))
        bytes += '/';
    return fromBytes(bytes + m_bytes);
}

QString FilePath::argumentText(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    qsizetype decoded = 0;
    qsizetype next = 0;
    while (next < bytes.size()) {
        const qsizetype length = sequenceLength(uchar(bytes[next]));
        if (length > 0 && next + length <= bytes.size() && bytes.sliced(next, length).isValidUtf8()) {
            next += length;
            continue;
        }
        text += QString::fromUtf8(bytes.sliced(decoded, next - decoded));
        text += QChar(char16_t(EscapedBytes + uchar(bytes[next])));
        decoded = ++next;
    }
    text += QString::fromUtf8(bytes.sliced(decoded));
    return text;
}

FilePath FilePath::fromArgument(QStringView argument)
{
    QByteArray bytes;
    qsizetype encoded = 0;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const char16_t unit = argument[i].unicode();
        // A low surrogate after a high one is half of a character, not an escaped byte.
        if (unit < FirstEscapedByte || unit > LastEscapedByte || (i > 0 && argument[i - 1].isHighSurrogate()))
            continue;
        bytes += argument.sliced(encoded, i - encoded).toUtf8();
        bytes += char(unit - EscapedBytes);
        encoded = i + 1;
    }
    bytes += argument.sliced(encoded).toUtf8();
    return fromBytes(std::move(bytes));
}
