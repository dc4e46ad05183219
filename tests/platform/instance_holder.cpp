#include "platform/qtdesktop.h"

#include <QCoreApplication>
#include <QTextStream>

// Plays another copy of the program on the single-copy lock and its hand-over socket.
//
//   instance_holder LOCKFILE           claims the lock, says whether it got it, and then waits; while it
//                                      holds the claim it listens, and prints each path handed over
//   instance_holder LOCKFILE READING   a later start: hands READING, its bytes as given, to the copy that
//                                      runs, says whether that copy took it, and ends
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QtDesktop desktop(arguments.value(1));
    QTextStream out(stdout);
    const bool refused = desktop.isAnotherInstanceRunning();
    if (arguments.size() > 2) {
        out << (!refused                                                      ? "claimed"
                : desktop.handOverToRunningCopy(FilePath::fromBytes(argv[2])) ? "handed over"
                                                                              : "not handed over")
            << Qt::endl;
        return 0;
    }
    out << (refused ? "refused" : "claimed") << Qt::endl;
    desktop.listenForHandOvers(
        [&out](const FilePath& path) { out << "received " << path.text() << Qt::endl; });
    return QCoreApplication::exec();
}
