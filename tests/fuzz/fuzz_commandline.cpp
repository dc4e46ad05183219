#include "app/applicationarguments.h"
#include "app/commandline.h"
#include "fuzzreaders.h"
#include "signs/signcatalogue.h"

#include <algorithm>
#include <vector>

namespace {

bool sameReading(const CommandLine& one, const CommandLine& other)
{
    const auto sameExport = [](const CommandLine::Export& a, const CommandLine::Export& b) {
        const auto dateAndSign = [](const std::optional<Reading>& reading) {
            using DateAndSign = std::pair<std::optional<QDate>, const Sign*>;
            return reading ? DateAndSign(reading->birthDate, reading->sign) : DateAndSign();
        };
        return a.outputPath == b.outputPath && a.format == b.format && a.readingFile == b.readingFile &&
               dateAndSign(a.birthReading) == dateAndSign(b.birthReading);
    };
    return one.start == other.start && one.exitStatus == other.exitStatus &&
           one.standardOutput == other.standardOutput && one.standardError == other.standardError &&
           one.readingFile == other.readingFile && one.exportTo.has_value() == other.exportTo.has_value() &&
           (!one.exportTo || sameExport(*one.exportTo, *other.exportTo));
}

bool holdsLoneSurrogate(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate()))
            return true;
    }
    return false;
}

// A name the command line took is a whole argument given, or the value joined to an option.
bool isGiven(const FilePath& name, const QList<QByteArray>& given)
{
    return std::any_of(given.cbegin(), given.cend(), [&name](const QByteArray& argument) {
        return argument == name.bytes() || argument.endsWith('=' + name.bytes());
    });
}

void checkReading(const CommandLine& line, const QList<QByteArray>& given)
{
    if (line.start) {
        check(line.standardOutput.isEmpty() && line.standardError.isEmpty(), "a start prints nothing");
    } else if (line.exitStatus == 0) {
        check(!line.standardOutput.isEmpty() && line.standardError.isEmpty(), "an answer goes to stdout");
    } else {
        check(line.exitStatus == 2 && line.standardOutput.isEmpty() && line.standardError.endsWith(u'\n'),
              "a mistake is a line or two on stderr and status 2");
    }
    check(!holdsLoneSurrogate(line.standardError), "a message shows a byte it cannot say as U+FFFD");
    check(!line.readingFile || (line.start && isGiven(*line.readingFile, given)), "a file read was given");
    if (!line.exportTo)
        return;
    const CommandLine::Export& request = *line.exportTo;
    check(line.start && !line.readingFile, "an export starts no window");
    check(request.readingFile.has_value() != request.birthReading.has_value(), "an export has one source");
    check(readingExportFormatFor(request.outputPath.text()) == request.format, "the format is OUT's");
    check(isGiven(request.outputPath, given), "OUT was given");
    check(!request.readingFile || isGiven(*request.readingFile, given), "the saved reading was given");
    check(!request.birthReading || (request.birthReading->sign && request.birthReading->birthDate),
          "a birth date gives a sign");
}

// Where Qt takes nothing out, the application chosen before is the one the reading after needs.
void checkChoice(ApplicationNeeded needed, const CommandLine& line)
{
    switch (needed) {
    case ApplicationNeeded::Text:
        check(!line.start, "text only for an answer or a mistake");
        break;
    case ApplicationNeeded::Export:
        check(!line.start || line.exportTo, "an export's application for an export or a mistake");
        break;
    case ApplicationNeeded::Windows:
        check(!line.exportTo, "no windows for an export");
        break;
    }
    check(!line.start || needed != ApplicationNeeded::Text, "a start never gets a text-only application");
}

} // namespace

void readArgumentVector(const QByteArray& bytes)
{
    QList<QByteArray> given = bytes.split('\0');
    given.prepend("halcyra");
    std::vector<char*> argv;
    for (QByteArray& argument : given)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const QStringList arguments = ApplicationArguments(int(given.size()), argv.data()).texts();
    check(arguments.size() == given.size(), "every argument is read");
    for (qsizetype i = 0; i < given.size(); ++i)
        check(FilePath::fromArgument(arguments[i]).bytes() == given[i], "an argument keeps its bytes");

    const ApplicationNeeded needed = applicationNeeded(arguments);
    const CommandLine line = readCommandLine(arguments);
    check(sameReading(readCommandLine(arguments), line), "the same arguments read the same");
    checkReading(line, given);
    checkChoice(needed, line);
}
