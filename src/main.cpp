#include "app/commandline.h"
#include "app/commandlineexport.h"
#include "app/controller.h"
#include "app/translations.h"
#include "platform/qtdesktop.h"
#include "widgets/formstyle.h"

#include <cstdio>
#include <QApplication>

namespace {

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

int endWith(int exitStatus, const QString& standardOutput, const QString& standardError)
{
    std::fputs(standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(standardError.toLocal8Bit().constData(), stderr);
    return exitStatus;
}

int endWith(const CommandLine& commandLine)
{
    return endWith(commandLine.exitStatus, commandLine.standardOutput, commandLine.standardError);
}

// Help, the version and every mistake on the command line: nothing to show but text, and no display
// needed for it.
int answer(int argc, char* argv[], const QStringList& arguments)
{
    QCoreApplication app(argc, argv);
    installTranslations(app);
    return endWith(readCommandLine(arguments));
}

// An export draws the reading, which takes fonts and a platform, but never a display: Qt's offscreen
// platform, whatever the environment or the command line name. A desktop's theme plugin could reach for
// the display all the same (GTK's ends the program without one), so none is loaded.
int exportAndEnd(char* program, const QStringList& arguments)
{
    qunsetenv("QT_QPA_PLATFORMTHEME");
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    char* guiArgv[] = {program, platformOption, offscreen, nullptr};
    int guiArgc = 3;
    QGuiApplication app(guiArgc, guiArgv);
    installTranslations(app);
    const CommandLine commandLine = readCommandLine(arguments);
    if (!commandLine.exportTo)
        return endWith(commandLine);
    const ExportOutcome outcome = exportFromCommandLine(*commandLine.exportTo);
    return endWith(outcome.exitStatus, QString(), outcome.standardError);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationVersion(QStringLiteral(HALCYRA_VERSION));
    const QStringList arguments = argumentsOf(argc, argv);
    // Read first only to choose the application object, of which there can be one; the texts are
    // written once it exists, as it is the one to translate them.
    const CommandLine asked = readCommandLine(arguments);
    if (!asked.start)
        return answer(argc, argv, arguments);
    if (asked.exportTo)
        return exportAndEnd(argv[0], arguments);

    QApplication app(argc, argv);
    // Before the first window is built, so that every text is in the reader's language.
    installTranslations(app);
    const CommandLine commandLine = readCommandLine(arguments);
    if (!commandLine.start)
        return endWith(commandLine);
    // Wayland desktops find the window's menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(HALCYRA_APP_ID));
    // The program ends when its last window is unloaded, not when the last one is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    FormStyle::applyApplicationStyle();

    QtDesktop desktop;
    Controller controller(desktop);
    QObject::connect(&controller, &Controller::allClosed, &app, &QApplication::quit, Qt::QueuedConnection);
    if (!controller.StartProgram(commandLine.readingFile))
        return 0;
    return QApplication::exec();
}
