#include "savedreading.h"

#include "platform/unixsocket.h"
#include "readings/scrambler.h"
#include "readings/wholefile.h"
#include "signs/signcatalogue.h"

#include <fcntl.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <sys/stat.h>

namespace {

const QString Extension = QStringLiteral("hcy");

// A longer first line unscrambles to the empty text anyway, so there is no need to read further.
constexpr qsizetype LongestUsefulLine = 32768;

Desktop::FileDialog readingDialog(const QString& title)
{
    return {title, QCoreApplication::translate("SavedReading", "Halcyra (*.hcy)"), Extension};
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
    while (line.size() < LongestUsefulLine && device.getChar(&byte) && byte != '\r' && byte != '\n')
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

const Sign* readSavedReading(const FilePath& path)
{
    // Opening a named pipe for reading waits for a writer, unless it is opened without blocking. The
    // type is then checked on the opened file itself, so that nothing swapped in after a check by name
    // can get past it.
    const UniqueFd descriptor(::open(path.bytes().constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status = {};
    QFile file;
    if (!descriptor.isValid() || ::fstat(descriptor.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(descriptor.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return nullptr;
    return findSign(sunSignNameFromSavedReading(file));
}

std::optional<QString> saveReading(const QString& path, const Sign& sign)
{
    return writeWholeFile(path, savedReadingBytes(sign.englishName()));
}

QString savingFailedMessage(const QString& path, const QString& reason)
{
    return notSavedMessage(QCoreApplication::translate("SavedReading", "The reading"), path, reason);
}

bool hasSavedReadingExtension(const FilePath& path)
{
    // The extension is ASCII, whose bytes stand for themselves in UTF-8 and in any name.
    return path.bytes().endsWith(Extension.toLatin1());
}

Desktop::FileDialog openReadingDialog()
{
    return readingDialog(QCoreApplication::translate("SavedReading", "Select the source file"));
}

Desktop::FileDialog saveReadingDialog()
{
    return readingDialog(QStringLiteral("Halcyra"));
}
