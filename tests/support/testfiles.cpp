#include "testfiles.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <QFile>

QByteArray fileContent(const FilePath& path)
{
    QFile file;
    const int descriptor = ::open(path.bytes().constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0 || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return QByteArray("<unreadable>");
    return file.readAll();
}

bool writeFileContent(const FilePath& path, const QByteArray& content)
{
    QFile file;
    const int descriptor = ::open(path.bytes().constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    return descriptor >= 0 && file.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle) &&
           file.write(content) == content.size();
}

QList<QByteArray> folderEntries(const FilePath& folder)
{
    QList<QByteArray> names;
    const std::unique_ptr<DIR, decltype(&::closedir)> listing(::opendir(folder.bytes().constData()),
                                                              &::closedir);
    while (const dirent* entry = listing ? ::readdir(listing.get()) : nullptr) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    std::sort(names.begin(), names.end());
    return names;
}
