#include "app/applicationarguments.h"
#include "app/commandline.h"
#include "app/commandlineexport.h"
#include "app/controller.h"
#include "app/translations.h"
#include "platform/qtdesktop.h"
#include "widgets/formstyle.h"

#include <cstdio>
#include <QApplication>

namespace {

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
int answer(int argc, char* argv[])
{
    ApplicationArguments arguments(argc, argv);
    QCoreApplication app(arguments.count(), arguments.values());
    installTranslations(app);
    return endWith(readCommandLine(arguments.texts()));
}

// An export draws the reading, which takes fonts and a platform, but never a display: Qt's offscreen
// platform, named after the user's options so that it is the one Qt takes, whatever the environment or
// the command line name. A desktop's theme plugin could reach for the display all the same (GTK's ends
// the program without one), so none is loaded. A QApplication, though no widget is shown, so that every
// Qt option a window would take (-stylesheet too) is taken here as well.
int exportAndEnd(int argc, char* argv[])
{
    qunsetenv("QT_QPA_PLATFORMTHEME");
    ApplicationArguments arguments(argc, argv, {"-platform", "offscreen"});
    QApplication app(arguments.count(), arguments.values());
    installTranslations(app);
    const CommandLine commandLine = readCommandLine(arguments.texts());
    if (!commandLine.exportTo)
        return endWith(commandLine);
    const ExportOutcome outcome = exportFromCommandLine(*commandLine.exportTo);
    return endWith(outcome.exitStatus, QString(), outcome.standardError);
}

int run(int argc, char* argv[])
{
    ApplicationArguments arguments(argc, argv);
    QApplication app(arguments.count(), arguments.values());
    // Before the first window is built, so that every text is in the reader's language.
    installTranslations(app);
    const CommandLine commandLine = readCommandLine(arguments.texts());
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

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationVersion(QStringLiteral(HALCYRA_VERSION));
    // There can be only one application object, and Qt's options are known only to it; the texts are
    // written once it exists, as it is the one to translate them.
    switch (applicationNeeded(ApplicationArguments(argc, argv).texts())) {
    case ApplicationNeeded::Text:
        return answer(argc, argv);
    case ApplicationNeeded::Export:
        return exportAndEnd(argc, argv);
    case ApplicationNeeded::Windows:
        break;
    }
    return run(argc, argv);
}
