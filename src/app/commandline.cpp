#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

constexpr int UsageError = 2;

} // namespace

CommandLine readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Interior-design readings from a sun sign."));
    // Not addHelpOption(): it brings --help-all, which lists Qt's own options too and can only be printed
    // by a parser that ends the process itself.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QStringLiteral("A saved reading (.hcy) to show in place of the input window."),
        QStringLiteral("[file]"));

    CommandLine result;
    const auto refuse = [&parser, &result](const QString& why) {
        const QString usage = parser.helpText().section(QLatin1Char('\n'), 0, 0);
        result.start = false;
        result.exitStatus = UsageError;
        result.standardError =
            QStringLiteral("%1: %2\n%3\n").arg(QCoreApplication::applicationName(), why, usage);
        return result;
    };

    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    if (parser.isSet(help)) {
        result.start = false;
        result.standardOutput = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.start = false;
        result.standardOutput = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                              QCoreApplication::applicationVersion());
        return result;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return refuse(QStringLiteral("only one file can be opened at a time."));
    if (!files.isEmpty())
        result.readingFile = files.constFirst();
    return result;
}
