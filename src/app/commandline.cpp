#include "commandline.h"

#include "signs/inputcheck.h"
#include "signs/reading.h"

#include <algorithm>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

namespace {

constexpr int UsageError = 2;

// The program's own options, for both readings of a command line, in the order the help lists them.
struct Options
{
    Options();

    QCommandLineParser parser;
    // Not addHelpOption(): it brings --help-all, which lists Qt's own options too and can only be printed
    // by a parser that ends the process itself.
    const QCommandLineOption help =
        added({{QStringLiteral("h"), QStringLiteral("help")},
               QCoreApplication::translate("CommandLine", "Displays help on commandline options.")});
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption exportTo = added(
        {QStringLiteral("export"),
         QCoreApplication::translate(
             "CommandLine", "Writes the reading to OUT, with no window, and ends. OUT's extension gives the "
                            "format: .pdf, .png, .txt, .html or .gpl."),
         QCoreApplication::translate("CommandLine", "OUT")});
    const QCommandLineOption birthDate = added(
        {QStringLiteral("birth-date"),
         QCoreApplication::translate(
             "CommandLine", "The birth date whose reading --export writes, instead of a saved reading."),
         QCoreApplication::translate("CommandLine", "YYYY-MM-DD")});

    bool asksForText() const { return parser.isSet(help) || parser.isSet(version); }

private:
    QCommandLineOption added(const QCommandLineOption& option)
    {
        parser.addOption(option);
        return option;
    }
};

Options::Options()
{
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Interior-design readings from a sun sign."));
    // As Qt's own options are words after one dash, -title is one unknown option, not five.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate("CommandLine",
                                    "A saved reading (.hcy) to show, or with --export to write."),
        QCoreApplication::translate("CommandLine", "[file]"));
}

// Whether an option the program does not know is written as Qt writes its own: -name or -name=value,
// a word after one dash, before any "--".
bool writtenAsQtWrites(const QString& name, const QStringList& arguments)
{
    if (name.size() < 2)
        return false;
    const QString option = QLatin1Char('-') + name;
    for (const QString& argument : arguments.sliced(std::min<qsizetype>(1, arguments.size()))) {
        if (argument == QLatin1String("--"))
            return false;
        if (argument == option || argument.startsWith(option + QLatin1Char('=')))
            return true;
    }
    return false;
}

// What the user typed, for a message: a byte that is not UTF-8 shows as U+FFFD, as in a file's name.
QString shown(const QString& argument)
{
    return FilePath::fromArgument(argument).text();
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

ApplicationNeeded applicationNeeded(const QStringList& arguments)
{
    Options options;
    const bool understood = options.parser.parse(arguments);
    if (options.asksForText())
        return ApplicationNeeded::Text;
    if (options.parser.isSet(options.exportTo))
        return ApplicationNeeded::Export;
    // Nothing the program does not know, so nothing of Qt's either: this reading is the final one.
    if (understood)
        return readCommandLine(arguments).start ? ApplicationNeeded::Windows : ApplicationNeeded::Text;
    const QStringList unknown = options.parser.unknownOptionNames();
    const bool maybeQts = !unknown.isEmpty() &&
                          std::all_of(unknown.cbegin(), unknown.cend(), [&arguments](const QString& name) {
                              return writtenAsQtWrites(name, arguments);
                          });
    return maybeQts ? ApplicationNeeded::Windows : ApplicationNeeded::Text;
}

CommandLine readCommandLine(const QStringList& arguments)
{
    Options options;
    const QCommandLineParser& parser = options.parser;

    CommandLine result;
    const auto end = [&result](const QString& why, const QString& usage = QString()) {
        result.start = false;
        result.exitStatus = UsageError;
        result.standardError =
            QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), shown(why));
        if (!usage.isEmpty())
            result.standardError += usage + QLatin1Char('\n');
        return result;
    };
    const auto refuse = [&parser, &end](const QString& why) {
        return end(why, parser.helpText().section(QLatin1Char('\n'), 0, 0));
    };

    const bool understood = options.parser.parse(arguments);
    if (parser.isSet(options.help)) {
        result.start = false;
        result.standardOutput = parser.helpText();
        return result;
    }
    if (parser.isSet(options.version)) {
        result.start = false;
        result.standardOutput = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                              QCoreApplication::applicationVersion());
        return result;
    }
    if (!understood)
        return refuse(parser.errorText());
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return refuse(QCoreApplication::translate("CommandLine", "only one file can be opened at a time."));

    if (!parser.isSet(options.exportTo)) {
        if (parser.isSet(options.birthDate))
            return refuse(QCoreApplication::translate("CommandLine", "--birth-date goes with --export."));
        if (!files.isEmpty())
            result.readingFile = FilePath::fromArgument(files.constFirst());
        return result;
    }

    if (parser.isSet(options.birthDate) && !files.isEmpty())
        return refuse(QCoreApplication::translate("CommandLine",
                                                  "give either a saved reading or --birth-date, not both."));
    if (!parser.isSet(options.birthDate) && files.isEmpty())
        return refuse(
            QCoreApplication::translate("CommandLine", "--export needs a saved reading or --birth-date."));
    CommandLine::Export request;
    request.outputPath = FilePath::fromArgument(parser.value(options.exportTo));
    const std::optional<ReadingExportFormat> format = readingExportFormatFor(request.outputPath.text());
    if (!format) {
        return end(
            QCoreApplication::translate(
                "CommandLine", "%1 cannot be exported: name the output .pdf, .png, .txt, .html or .gpl.")
                .arg(request.outputPath.text()));
    }
    request.format = *format;
    if (parser.isSet(options.birthDate)) {
        const BirthReading birth = birthReading(shown(parser.value(options.birthDate)));
        if (!birth.reading)
            return end(birth.refusal);
        request.birthReading = birth.reading;
    } else {
        request.readingFile = FilePath::fromArgument(files.constFirst());
    }
    result.exportTo = request;
    return result;
}
