#include "savedreading.h"

#include "readings/scrambler.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

namespace {

const QString Extension = QStringLiteral("hcy");

// A longer first line unscrambles to the empty text anyway, so there is no need to read further.
constexpr qsizetype LongestUsefulLine = 32768;

Desktop::FileDialog readingDialog(const QString& title)
{
    return {title, QStringLiteral("Halcyra (*.hcy)"), Extension};
}

} // namespace

QByteArray savedReadingBytes(const QString& sunSignName)
{
    return ScrambleText(sunSignName).toLatin1() + "\r\n";
}

QString sunSignNameFromSavedReading(QIODevice& device)
{
    QByteArray line;
    char byte = 0;
    while (line.size() < LongestUsefulLine && device.getChar(&byte) && byte != '\r')
        line.append(byte);
    return UnscrambleText(QString::fromLatin1(line));
}

QString sunSignNameFromSavedReading(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return sunSignNameFromSavedReading(buffer);
}

QString readSavedReading(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return sunSignNameFromSavedReading(file);
}

bool saveReading(const QString& path, const QString& sunSignName)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Qt 6.4's commit() does not notice a write that fails while it flushes its buffer (QTBUG-75077)
    // and would put an empty file in place of the old one; flushing first brings the failure out.
    const QByteArray bytes = savedReadingBytes(sunSignName);
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

bool hasSavedReadingExtension(const QString& path)
{
    return path.right(3) == Extension;
}

Desktop::FileDialog openReadingDialog()
{
    return readingDialog(QStringLiteral("Select the source file"));
}

Desktop::FileDialog saveReadingDialog()
{
    return readingDialog(QStringLiteral("Halcyra"));
}
