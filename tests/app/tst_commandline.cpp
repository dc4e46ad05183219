#include "app/commandline.h"

#include <QCoreApplication>
#include <QTest>

Q_DECLARE_METATYPE(ApplicationNeeded)

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationVersion(QStringLiteral("4.2")); }

    void readCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments"); // after the program's own name
        QTest::addColumn<bool>("start");
        QTest::addColumn<int>("exitStatus");
        QTest::addColumn<QString>("readingFile");    // as an argument, "<none>" when no file is given
        QTest::addColumn<QString>("standardOutput"); // what it starts with
        QTest::addColumn<QString>("standardError");  // what it contains

        const QString none = QStringLiteral("<none>");
        const QString usage = QStringLiteral("Usage: ");
        const QString version = QCoreApplication::applicationName() + QStringLiteral(" 4.2\n");

        QTest::newRow("nothing") << QStringList() << true << 0 << none << QString() << QString();
        QTest::newRow("a file") << QStringList{"leo.hcy"} << true << 0 << QStringLiteral("leo.hcy")
                                << QString() << QString();
        QTest::newRow("any file name") << QStringList{"/home/ada/notes.txt"} << true << 0
                                       << QStringLiteral("/home/ada/notes.txt") << QString() << QString();
        QTest::newRow("a file that looks like an option")
            << QStringList{"--", "-leo.hcy"} << true << 0 << QStringLiteral("-leo.hcy") << QString()
            << QString();
        // A name another system saved, as a shell passes it.
        const QString latin1Name = FilePath::argumentText("l\xe9o.hcy");
        QTest::newRow("a file whose name is not UTF-8")
            << QStringList{latin1Name} << true << 0 << latin1Name << QString() << QString();
        QTest::newRow("a file named like Qt's option")
            << QStringList{"--", "-reverse"} << true << 0 << QStringLiteral("-reverse") << QString()
            << QString();

        QTest::newRow("--help") << QStringList{"--help"} << false << 0 << none << usage << QString();
        QTest::newRow("-h") << QStringList{"-h"} << false << 0 << none << usage << QString();
        QTest::newRow("--help with a file")
            << QStringList{"--help", "leo.hcy"} << false << 0 << none << usage << QString();
        QTest::newRow("--version") << QStringList{"--version"} << false << 0 << none << version << QString();
        // As a QCoreApplication leaves them, which knows no window system's options.
        QTest::newRow("--version after an option of the window system's")
            << QStringList{"-title", "X", "--version"} << false << 0 << none << version << QString();
        QTest::newRow("-v") << QStringList{"-v"} << false << 0 << none << version << QString();

        QTest::newRow("two files") << QStringList{"leo.hcy", "aries.hcy"} << false << 2 << none << QString()
                                   << QStringLiteral("only one file");
        QTest::newRow("an unknown option") << QStringList{"--print"} << false << 2 << none << QString()
                                           << QStringLiteral("Unknown option 'print'");
        QTest::newRow("an unknown short option") << QStringList{"-x", "leo.hcy"} << false << 2 << none
                                                 << QString() << QStringLiteral("Unknown option 'x'");
        QTest::newRow("an option the window system did not take")
            << QStringList{"-title", "X"} << false << 2 << none << QString()
            << QStringLiteral("Unknown option 'title'");
        QTest::newRow("Qt's --help-all") << QStringList{"--help-all"} << false << 2 << none << QString()
                                         << QStringLiteral("Unknown option");
    }

    void readCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, start);
        QFETCH(int, exitStatus);
        QFETCH(QString, readingFile);
        QFETCH(QString, standardOutput);
        QFETCH(QString, standardError);

        const CommandLine line = ::readCommandLine(QStringList{QStringLiteral("halcyra")} + arguments);

        QCOMPARE(line.start, start);
        QCOMPARE(line.exitStatus, exitStatus);
        QCOMPARE(line.readingFile ? FilePath::argumentText(line.readingFile->bytes())
                                  : QStringLiteral("<none>"),
                 readingFile);
        QVERIFY2(line.standardOutput.startsWith(standardOutput), qPrintable(line.standardOutput));
        if (standardOutput.isEmpty())
            QCOMPARE(line.standardOutput, QString());
        if (standardError.isEmpty()) {
            QCOMPARE(line.standardError, QString());
        } else {
            // The reason, then a usage line.
            QVERIFY2(line.standardError.contains(standardError), qPrintable(line.standardError));
            const QStringList lines = line.standardError.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QCOMPARE(lines.size(), 2);
            QVERIFY2(lines[1].startsWith(QLatin1String("Usage: ")) &&
                         lines[1].endsWith(QLatin1String("[file]")),
                     qPrintable(lines[1]));
        }
    }

    // Before Qt has taken out its own options and its window system's, only the program's own and
    // mistakes that no option of Qt's could explain decide: those need no display.
    void applicationNeeded_data()
    {
        QTest::addColumn<QStringList>("arguments"); // after the program's own name
        QTest::addColumn<ApplicationNeeded>("needed");

        const auto text = ApplicationNeeded::Text;
        const auto windows = ApplicationNeeded::Windows;
        const auto exportTo = ApplicationNeeded::Export;
        QTest::newRow("nothing") << QStringList() << windows;
        QTest::newRow("a file") << QStringList{"leo.hcy"} << windows;
        QTest::newRow("a file named like Qt's option") << QStringList{"--", "-style"} << windows;
        QTest::newRow("Qt's options")
            << QStringList{"-style", "fusion", "-platform", "xcb", "leo.hcy"} << windows;
        QTest::newRow("the window system's options")
            << QStringList{"-title", "X", "-display", ":1", "-stylesheet=a.qss", "leo.hcy"} << windows;

        QTest::newRow("--help") << QStringList{"--help"} << text;
        QTest::newRow("--version after the window system's options")
            << QStringList{"-title", "X", "--version"} << text;
        QTest::newRow("two files") << QStringList{"leo.hcy", "aries.hcy"} << text;
        QTest::newRow("--birth-date alone") << QStringList{"--birth-date", "1990-08-15"} << text;
        QTest::newRow("an unknown long option") << QStringList{"--print", "leo.hcy"} << text;
        QTest::newRow("an unknown letter") << QStringList{"-x", "leo.hcy"} << text;
        QTest::newRow("Qt's option and a mistake") << QStringList{"-reverse", "--print"} << text;
        QTest::newRow("two files after --, one named like Qt's option")
            << QStringList{"--", "a.hcy", "-style"} << text;

        QTest::newRow("--export") << QStringList{"--export", "leo.pdf", "leo.hcy"} << exportTo;
        QTest::newRow("--export with Qt's options")
            << QStringList{"-platform", "xcb", "--export", "leo.pdf", "-stylesheet", "a.qss", "leo.hcy"}
            << exportTo;
    }

    void applicationNeeded()
    {
        QFETCH(QStringList, arguments);
        QFETCH(ApplicationNeeded, needed);
        QCOMPARE(::applicationNeeded(QStringList{QStringLiteral("halcyra")} + arguments), needed);
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
