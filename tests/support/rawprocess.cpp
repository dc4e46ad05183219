#include "rawprocess.h"

#include <memory>
#include <QProcess>
#include <unistd.h>
#include <vector>

namespace {

// What the child reads between fork and exec, made ready before: it may neither allocate nor lock.
struct ChildStart
{
    QList<QByteArray> strings;
    std::vector<char*> argv;
    std::vector<char*> envp;
    QByteArray folder;
    void (*inChild)() = nullptr;

    static std::vector<char*> pointersTo(QList<QByteArray>& strings, qsizetype from, qsizetype count)
    {
        std::vector<char*> pointers;
        for (qsizetype i = from; i < from + count; ++i)
            pointers.push_back(strings[i].data());
        pointers.push_back(nullptr);
        return pointers;
    }
};

} // namespace

void startWithRawArguments(QProcess& process, const QByteArray& program, const QList<QByteArray>& arguments,
                           const QByteArray& workingFolder, void (*inChild)())
{
    auto start = std::make_shared<ChildStart>();
    start->strings << program << arguments;
    const qsizetype argumentCount = start->strings.size();
    QProcessEnvironment environment = process.processEnvironment();
    if (environment.isEmpty())
        environment = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : environment.toStringList())
        start->strings << variable.toLocal8Bit();
    start->argv = ChildStart::pointersTo(start->strings, 0, argumentCount);
    start->envp =
        ChildStart::pointersTo(start->strings, argumentCount, start->strings.size() - argumentCount);
    start->folder = workingFolder;
    start->inChild = inChild;

    process.setChildProcessModifier([start] {
        if (!start->folder.isEmpty() && ::chdir(start->folder.constData()) != 0)
            ::_exit(126);
        if (start->inChild)
            start->inChild();
        ::execve(start->argv[0], start->argv.data(), start->envp.data());
        ::_exit(127);
    });
    process.start(QString::fromLocal8Bit(program), {});
}
