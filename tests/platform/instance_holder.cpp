#include "platform/qtdesktop.h"

#include <QCoreApplication>
#include <QTextStream>

// Usage: instance_holder LOCKFILE. Claims the single-copy lock, says whether it got it, and waits.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QtDesktop desktop(QCoreApplication::arguments().value(1));
    QTextStream(stdout) << (desktop.isAnotherInstanceRunning() ? "refused" : "claimed") << Qt::endl;
    return QCoreApplication::exec();
}
