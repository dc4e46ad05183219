#include "wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

QString notSavedMessage(const QString& what, const QString& path, const QString& reason)
{
    return QCoreApplication::translate("WholeFile", "%1 was not saved to %2.\n%3")
        .arg(what, QDir::toNativeSeparators(path), reason);
}

std::optional<QString> writeWholeFile(const FilePath& name, const QByteArray& bytes)
{
    // Not a file of another name, which is what the text of this one would be.
    if (!name.isText())
        return QCoreApplication::translate("WholeFile", "The name cannot be used: it is not in UTF-8.");
    const QString path = name.text();
    // QSaveFile would only say that it could not create its temporary file.
    const QFileInfo target(path);
    if (!target.absoluteDir().exists())
        return QCoreApplication::translate("WholeFile", "The folder %1 does not exist.")
            .arg(QDir::toNativeSeparators(target.absolutePath()));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // Qt 6.4's commit() does not notice a write that fails while it flushes its buffer (QTBUG-75077)
    // and would put an empty file in place of the old one; flushing first brings the failure out.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        file.commit(); // removes the temporary file
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
