#include "app/commandline.h"
#include "app/program.h"
#include "app/translations.h"
#include "platform/qtdesktop.h"
#include "widgets/formstyle.h"

#include <cstdio>
#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installTranslations(app);
    QCoreApplication::setApplicationVersion(QStringLiteral(HALCYRA_VERSION));
    const CommandLine commandLine = readCommandLine(QCoreApplication::arguments());
    if (!commandLine.start) {
        std::fputs(commandLine.standardOutput.toLocal8Bit().constData(), stdout);
        std::fputs(commandLine.standardError.toLocal8Bit().constData(), stderr);
        return commandLine.exitStatus;
    }
    // Wayland desktops find the window's menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(HALCYRA_APP_ID));
    // The program ends when its last window is unloaded, not when the last one is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    FormStyle::applyApplicationStyle();

    QtDesktop desktop;
    Program program(desktop);
    QObject::connect(&program.forms(), &FormRegistry::allUnloaded, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    if (!program.StartProgram(commandLine.readingFile))
        return 0;
    return QApplication::exec();
}
