#include "commandline.h"

#include "signs/inputcheck.h"
#include "signs/reading.h"

#include <algorithm>
#include <array>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

namespace {

constexpr int UsageError = 2;

// Qt's own options, which QGuiApplication and QApplication take out of the arguments, with one dash or
// two: these followed by their value,
constexpr std::array QtOptionsWithValue{
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "qmljsdebugger",
};
// these alone,
constexpr std::array QtSwitches{"reverse", "widgetcount"};
// and these joined to their value.
constexpr std::array QtOptionsJoined{"style=", "stylesheet=", "qmljsdebugger="};

template <std::size_t N>
bool isAny(QStringView name, const std::array<const char*, N>& names)
{
    return std::any_of(names.begin(), names.end(),
                       [name](const char* known) { return name == QLatin1String(known); });
}

template <std::size_t N>
bool startsWithAny(QStringView name, const std::array<const char*, N>& prefixes)
{
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [name](const char* known) { return name.startsWith(QLatin1String(known)); });
}

QStringList withoutQtOptions(const QStringList& arguments)
{
    QStringList kept = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // After "--" every argument is a file, whatever it looks like.
        if (argument == QLatin1String("--")) {
            kept += arguments.mid(i);
            break;
        }
        QStringView name(argument);
        if (!name.startsWith(QLatin1Char('-'))) {
            kept.append(argument);
            continue;
        }
        name = name.mid(name.startsWith(QLatin1String("--")) ? 2 : 1);
        if (isAny(name, QtOptionsWithValue))
            ++i;
        else if (!isAny(name, QtSwitches) && !startsWithAny(name, QtOptionsJoined))
            kept.append(argument);
    }
    return kept;
}

// The reading of a birth date written YYYY-MM-DD, or why it has none. The date is checked as the input
// window checks its lists, but any year will do.
struct BirthReading
{
    std::optional<Reading> reading;
    QString refusal;
};

BirthReading birthReading(const QString& text)
{
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{4})-([0-9]{2})-([0-9]{2})")));
    const QRegularExpressionMatch match = form.match(text);
    const int year = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    const int day = match.captured(3).toInt();
    const BirthReading notADate{
        std::nullopt,
        QCoreApplication::translate("CommandLine", "%1 is not a date of the form YYYY-MM-DD.").arg(text)};
    // The input window's lists hold no day or month beyond these, and no calendar has a year 0.
    if (!match.hasMatch() || year < 1 || month < 1 || month > 12 || day < 1 || day > 31)
        return notADate;
    // The input window asks for a name before the date; here nobody is asked for one.
    if (const auto rejection = checkReadingInput(QStringLiteral("--birth-date"), day - 1, month - 1, year))
        return {std::nullopt, rejection->message};
    return {readingForBirthDate(QDate(year, month, day)), {}};
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Interior-design readings from a sun sign."));
    // Not addHelpOption(): it brings --help-all, which lists Qt's own options too and can only be printed
    // by a parser that ends the process itself.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption exportOption(
        QStringLiteral("export"),
        QCoreApplication::translate(
            "CommandLine", "Writes the reading to OUT, with no window, and ends. OUT's extension gives the "
                           "format: .pdf, .png, .txt, .html or .gpl."),
        QCoreApplication::translate("CommandLine", "OUT"));
    parser.addOption(exportOption);
    const QCommandLineOption birthDate(
        QStringLiteral("birth-date"),
        QCoreApplication::translate(
            "CommandLine", "The birth date whose reading --export writes, instead of a saved reading."),
        QCoreApplication::translate("CommandLine", "YYYY-MM-DD"));
    parser.addOption(birthDate);
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate("CommandLine",
                                    "A saved reading (.hcy) to show, or with --export to write."),
        QCoreApplication::translate("CommandLine", "[file]"));

    CommandLine result;
    const auto end = [&result](const QString& why, const QString& usage = QString()) {
        result.start = false;
        result.exitStatus = UsageError;
        result.standardError = QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), why);
        if (!usage.isEmpty())
            result.standardError += usage + QLatin1Char('\n');
        return result;
    };
    const auto refuse = [&parser, &end](const QString& why) {
        return end(why, parser.helpText().section(QLatin1Char('\n'), 0, 0));
    };

    if (!parser.parse(withoutQtOptions(arguments)))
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
        return refuse(QCoreApplication::translate("CommandLine", "only one file can be opened at a time."));

    if (!parser.isSet(exportOption)) {
        if (parser.isSet(birthDate))
            return refuse(QCoreApplication::translate("CommandLine", "--birth-date goes with --export."));
        if (!files.isEmpty())
            result.readingFile = files.constFirst();
        return result;
    }

    if (parser.isSet(birthDate) && !files.isEmpty())
        return refuse(QCoreApplication::translate("CommandLine",
                                                  "give either a saved reading or --birth-date, not both."));
    if (!parser.isSet(birthDate) && files.isEmpty())
        return refuse(
            QCoreApplication::translate("CommandLine", "--export needs a saved reading or --birth-date."));
    CommandLine::Export request;
    request.outputPath = parser.value(exportOption);
    const std::optional<ReadingExportFormat> format = readingExportFormatFor(request.outputPath);
    if (!format) {
        return end(
            QCoreApplication::translate(
                "CommandLine", "%1 cannot be exported: name the output .pdf, .png, .txt, .html or .gpl.")
                .arg(request.outputPath));
    }
    request.format = *format;
    if (parser.isSet(birthDate)) {
        const BirthReading birth = birthReading(parser.value(birthDate));
        if (!birth.reading)
            return end(birth.refusal);
        request.birthReading = birth.reading;
    } else {
        request.readingFile = files.constFirst();
    }
    result.exportTo = request;
    return result;
}
