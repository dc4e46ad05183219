#include "app/translations.h"
#include "pdftools.h"
#include "rawprocess.h"
#include "readings/palettefile.h"
#include "readings/readingdocument.h"
#include "readings/readingoutput.h"
#include "readings/savedreading.h"
#include "signreadings.h"
#include "signs/signcatalogue.h"
#include "testfiles.h"
#include "timezone.h"

#include <csignal>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <sys/resource.h>

// The program itself, run as a script would run it: with no display and no platform named, so that
// anything that reaches for a display ends it.
class TestExportCommand : public QObject
{
    Q_OBJECT

private slots:
    void run_data()
    {
        // As FilePath::argumentText gives them; the program is run in a folder holding the files below.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitStatus");
        QTest::addColumn<QString>("standardOutput"); // what it starts with; empty: nothing at all
        QTest::addColumn<QString>("standardError");  // all of it, {dir} for the folder
        QTest::addColumn<bool>("reasonFollows");     // the system's reason ends standard error
        QTest::addColumn<QString>("output");         // the file written over or left alone, as an argument
        QTest::addColumn<QByteArray>("oldOutput");   // in place before, when not null
        QTest::addColumn<QString>("sign");           // the sign of the reading written; empty: none
        QTest::addColumn<bool>("fullDisk");

        const QString none;
        const QByteArray noFile;
        const QByteArray old("the old export\n");
        // Usage names the program as it was started.
        const QString usage = QStringLiteral("Usage: " HALCYRA_PROGRAM " [options] [file]\n");
        const auto row = [&](const char* name, const QStringList& arguments, int exitStatus,
                             const QString& standardError, const QString& output, const QByteArray& oldOutput,
                             const QString& sign) -> QTestData& {
            return QTest::newRow(name) << arguments << exitStatus << QString() << standardError << false
                                       << output << oldOutput << sign << false;
        };
        const QString leo = QStringLiteral("Leo");

        // Each format, read back.
        row("PDF", {"--export", "leo.pdf", "leo.hcy"}, 0, none, "leo.pdf", noFile, leo);
        row("picture", {"--export", "leo.png", "leo.hcy"}, 0, none, "leo.png", noFile, leo);
        row("plain text", {"--export", "leo.txt", "leo.hcy"}, 0, none, "leo.txt", noFile, leo);
        row("HTML", {"--export", "leo.html", "leo.hcy"}, 0, none, "leo.html", noFile, leo);
        row("palette", {"--export", "leo.gpl", "leo.hcy"}, 0, none, "leo.gpl", noFile, leo);
        row("extension in capitals", {"--export", "LEO.TXT", "leo.hcy"}, 0, none, "LEO.TXT", noFile, leo);
        row("over an old file", {"leo.hcy", "--export", "leo.html"}, 0, none, "leo.html", old, leo);
        row("Qt's own options are Qt's, the platform too",
            {"-platform", "xcb", "--style=fusion", "-reverse", "-stylesheet", "none.qss", "-qwindowtitle",
             "Leo", "--export", "leo.txt", "leo.hcy"},
            0, none, "leo.txt", noFile, leo);
        // As a file manager or a shell passes a name that another system saved.
        const QString latin1Reading = FilePath::argumentText("l\xe9o.hcy");
        row("a saved reading whose name is not UTF-8", {"--export", "leo.txt", latin1Reading}, 0, none,
            "leo.txt", noFile, leo);

        // A birth date, with the input window's rule.
        row("birth date", {"--export", "date.txt", "--birth-date", "1990-08-15"}, 0, none, "date.txt", noFile,
            leo);
        row("birth date, PDF", {"--export", "date.pdf", "--birth-date", "1990-08-15"}, 0, none, "date.pdf",
            noFile, leo);
        row("29 February of a leap year", {"--export", "date.txt", "--birth-date", "2024-02-29"}, 0, none,
            "date.txt", noFile, QStringLiteral("Pisces"));
        row("a year beyond the input window's lists", {"--export", "date.gpl", "--birth-date", "2400-12-25"},
            0, none, "date.gpl", noFile, QStringLiteral("Capricorn"));

        // A saved reading that Open refuses; the output is left alone.
        const QString checkFile = QStringLiteral("halcyra: %1: Please Check The File.\n");
        row("a saved reading that names no sign", {"--export", "leo.pdf", "nosign.hcy"}, 1,
            checkFile.arg("nosign.hcy"), "leo.pdf", old, none);
        row("a saved reading not named .hcy", {"--export", "leo.txt", "leo.bak"}, 1, checkFile.arg("leo.bak"),
            "leo.txt", old, none);
        row("a saved reading that is missing", {"--export", "leo.txt", "missing.hcy"}, 1,
            checkFile.arg("missing.hcy"), "leo.txt", noFile, none);
        // Qt would take it for its own option, but after "--" it is a file.
        row("a saved reading named like Qt's option", {"--export", "leo.txt", "--", "-reverse"}, 1,
            checkFile.arg("-reverse"), "leo.txt", noFile, none);

        // An output that cannot be written.
        row("a folder that does not exist", {"--export", "nowhere/leo.txt", "leo.hcy"}, 1,
            "halcyra: nowhere/leo.txt: The folder {dir}/nowhere does not exist.\n", "nowhere/leo.txt", noFile,
            none);
        // QSaveFile, which takes a name as text, cannot write it.
        row("a name that is not UTF-8", {"--export", FilePath::argumentText("caf\xe9.txt"), "leo.hcy"}, 1,
            "halcyra: caf\uFFFD.txt: The name cannot be used: it is not in UTF-8.\n",
            FilePath::argumentText("caf\xe9.txt"), noFile, none);
        for (const char* output : {"leo.pdf", "leo.txt"}) {
            QTest::addRow("a full disk, %s", output)
                << QStringList{"--export", output, "leo.hcy"} << 1 << QString()
                << QStringLiteral("halcyra: %1: ").arg(output) << true << QString::fromLatin1(output) << old
                << none << true;
        }

        // Mistakes on the command line.
        row("a day February does not have", {"--export", "leo.txt", "--birth-date", "2023-02-29"}, 2,
            "halcyra: Please Enter Correct Date Or Month!\n", "leo.txt", noFile, none);
        row("29 February 1900, no leap year", {"--export", "leo.txt", "--birth-date", "1900-02-29"}, 2,
            "halcyra: Please Enter Correct Date Or Month!\n", "leo.txt", noFile, none);
        row("31 April", {"--export", "leo.txt", "--birth-date", "2023-04-31"}, 2,
            "halcyra: Please Enter Correct Date Or Month !\n", "leo.txt", noFile, none);
        row("no date at all", {"--export", "leo.txt", "--birth-date", "15.08.1990"}, 2,
            "halcyra: 15.08.1990 is not a date of the form YYYY-MM-DD.\n", "leo.txt", noFile, none);
        row("month 13", {"--export", "leo.txt", "--birth-date", "1990-13-01"}, 2,
            "halcyra: 1990-13-01 is not a date of the form YYYY-MM-DD.\n", "leo.txt", noFile, none);
        row("an unknown format", {"--export", "leo.doc", "leo.hcy"}, 2,
            "halcyra: leo.doc cannot be exported: name the output .pdf, .png, .txt, .html or .gpl.\n",
            "leo.doc", old, none);
        row("a file and a date", {"--export", "leo.txt", "--birth-date", "1990-08-15", "leo.hcy"}, 2,
            "halcyra: give either a saved reading or --birth-date, not both.\n" + usage, "leo.txt", noFile,
            none);
        row("neither", {"--export", "leo.txt"}, 2,
            "halcyra: --export needs a saved reading or --birth-date.\n" + usage, "leo.txt", noFile, none);
        row("a date without --export", {"--birth-date", "1990-08-15"}, 2,
            "halcyra: --birth-date goes with --export.\n" + usage, none, noFile, none);
        row("an unknown option", {"--print", "leo.hcy"}, 2, "halcyra: Unknown option 'print'.\n" + usage,
            none, noFile, none);

        QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QString() << false << none << noFile
                                << none << false;
        QTest::newRow("--version") << QStringList{"--version"} << 0
                                   << QStringLiteral("halcyra " HALCYRA_VERSION "\n") << QString() << false
                                   << none << noFile << none << false;
        // Without a display nothing takes the window system's options out.
        QTest::newRow("--version after an option of the window system's")
            << QStringList{"-title", "Leo", "--version"} << 0
            << QStringLiteral("halcyra " HALCYRA_VERSION "\n") << QString() << false << none << noFile << none
            << false;
    }

    void run()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitStatus);
        QFETCH(QString, standardOutput);
        QFETCH(QString, standardError);
        QFETCH(bool, reasonFollows);
        QFETCH(QString, output);
        QFETCH(QByteArray, oldOutput);
        QFETCH(QString, sign);
        QFETCH(bool, fullDisk);

        QTemporaryDir folder, configuration, runtime;
        QVERIFY(folder.isValid() && configuration.isValid() && runtime.isValid());
        const QDir dir(folder.path());
        const auto inFolder = [&dir](const QString& name) {
            return FilePath::fromArgument(dir.filePath(name));
        };
        QList<QByteArray> files{"leo.hcy", "leo.bak", "nosign.hcy", "l\xe9o.hcy"};
        for (const QByteArray& name : files) {
            const QString sign = name == "nosign.hcy" ? QStringLiteral("Ophiuchus") : QStringLiteral("Leo");
            QVERIFY(writeFileContent(inFolder(FilePath::argumentText(name)), savedReadingBytes(sign)));
        }
        if (!oldOutput.isNull()) {
            QVERIFY(writeFileContent(inFolder(output), oldOutput));
            files.append(FilePath::fromArgument(output).bytes());
        } else if (!sign.isEmpty()) {
            files.append(FilePath::fromArgument(output).bytes());
        }

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        // As a GTK desktop's session reached over ssh may have it: GTK's theme for Qt ends a program that
        // loads it without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("gtk3"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configuration.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        program.setProcessEnvironment(environment);
        // Every write fails as on a full disk, even for root, which file permissions do not stop.
        const auto fillDisk = [] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit none{};
            getrlimit(RLIMIT_FSIZE, &none);
            none.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &none);
        };
        QList<QByteArray> argumentBytes;
        for (const QString& argument : arguments)
            argumentBytes << FilePath::fromArgument(argument).bytes();
        startWithRawArguments(program, HALCYRA_PROGRAM, argumentBytes, QFile::encodeName(folder.path()),
                              fullDisk ? +fillDisk : nullptr);
        QVERIFY(program.waitForFinished(60000));
        const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString error = QString::fromLocal8Bit(program.readAllStandardError())
                                  .replace(folder.path(), QStringLiteral("{dir}"));

        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == exitStatus, qPrintable(error));
        if (standardOutput.isEmpty())
            QCOMPARE(out, QString());
        else
            QVERIFY2(out.startsWith(standardOutput), qPrintable(out));
        if (reasonFollows) {
            QVERIFY2(error.startsWith(standardError) && error.endsWith(QLatin1Char('\n')) &&
                         error.count(QLatin1Char('\n')) == 1 && error.size() > standardError.size() + 1,
                     qPrintable(error));
        } else {
            QCOMPARE(error, standardError);
        }

        // Nothing else is left in the folder, no temporary file either; nothing is kept between runs.
        std::sort(files.begin(), files.end());
        QCOMPARE(folderEntries(folder.path()), files);
        QCOMPARE(folderEntries(configuration.path()), QList<QByteArray>());
        QCOMPARE(folderEntries(runtime.path()), QList<QByteArray>());

        const FilePath outputPath = inFolder(output);
        if (sign.isEmpty()) {
            if (!oldOutput.isNull())
                QCOMPARE(fileContent(outputPath), oldOutput);
            return;
        }
        const auto document = documentOf(sign);
        QVERIFY(document);
        const QByteArray written = fileContent(outputPath);
        const QString format = QFileInfo(output).suffix().toLower();
        if (format == QLatin1String("pdf")) {
            const QString text =
                pdfToolOutput(QStringLiteral("pdftotext"), {outputPath.text(), QStringLiteral("-")});
            HALCYRA_NEEDS_PDF_TOOL(text, "pdftotext");
            QVERIFY2(text.simplified().startsWith(QLatin1String("Halcyra ") + sign.toUpper()),
                     qPrintable(text));
            QVERIFY(text.simplified().contains(document->traits()[1].value.simplified()));
        } else if (format == QLatin1String("png")) {
            const QImage picture = QImage::fromData(written, "PNG");
            QVERIFY(!picture.isNull());
            QCOMPARE(picture.size(), readingPicture(*document).size());
        } else if (format == QLatin1String("txt")) {
            QCOMPARE(written, document->plainText().toUtf8());
        } else if (format == QLatin1String("html")) {
            QCOMPARE(written, document->html().toUtf8());
        } else if (format == QLatin1String("gpl")) {
            QVERIFY2(written.startsWith("GIMP Palette\nName: Halcyra " + sign.toUtf8() + "\n"), written);
            QCOMPARE(written, signPalette(findSign(sign)->index));
        } else {
            QFAIL("no check for this format");
        }
    }

    // A birth date gives the reading the input window gives for it, on the cusp too: the same sign and
    // note, in the same time zone and language.
    void aBirthDateReadsAsInTheWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("date");
        for (const char* language : {"en", "de", "fr", "es", "ar"}) {
            QTest::addRow("%s, on the cusp", language) << QString::fromLatin1(language) << "1990-10-23";
            QTest::addRow("%s, off the cusp", language) << QString::fromLatin1(language) << "1990-10-10";
        }
    }

    void aBirthDateReadsAsInTheWindow()
    {
        QFETCH(QString, language);
        QFETCH(QString, date);
        useTimeZone("XST-2");
        QTemporaryDir folder;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.insert(QStringLiteral("LANGUAGE"), language);
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(folder.path());

        program.start(QStringLiteral(HALCYRA_PROGRAM),
                      {QStringLiteral("--export"), QStringLiteral("reading.txt"),
                       QStringLiteral("--birth-date"), date});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);

        installTranslations(*QCoreApplication::instance(), {language});
        const ReadingDocument window(readingForBirthDate(QDate::fromString(date, Qt::ISODate)));
        const QString written = QString::fromUtf8(fileContent(QDir(folder.path()).filePath("reading.txt")));
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
        QCOMPARE(written, window.plainText());
        QCOMPARE(window.cuspNote().isEmpty(), date != QLatin1String("1990-10-23"));
    }
};

QTEST_MAIN(TestExportCommand)
#include "tst_exportcommand.moc"
