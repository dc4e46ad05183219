#include "app/commandline.h"

#include <QCoreApplication>
#include <QTest>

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
        QTest::addColumn<QString>("readingFile");    // "<none>" when no file is given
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
        // Set aside as QApplication takes them out, so the answer is the same before it has and after.
        QTest::newRow("Qt's own options")
            << QStringList{"-platform",         "xcb",    "-style", "fusion", "--reverse",
                           "-stylesheet=a.qss", "leo.hcy"}
            << true << 0 << QStringLiteral("leo.hcy") << QString() << QString();
        QTest::newRow("a file named like Qt's option")
            << QStringList{"--", "-reverse"} << true << 0 << QStringLiteral("-reverse") << QString()
            << QString();

        QTest::newRow("--help") << QStringList{"--help"} << false << 0 << none << usage << QString();
        QTest::newRow("-h") << QStringList{"-h"} << false << 0 << none << usage << QString();
        QTest::newRow("--help with a file")
            << QStringList{"--help", "leo.hcy"} << false << 0 << none << usage << QString();
        QTest::newRow("--version") << QStringList{"--version"} << false << 0 << none << version << QString();
        QTest::newRow("-v") << QStringList{"-v"} << false << 0 << none << version << QString();

        QTest::newRow("two files") << QStringList{"leo.hcy", "aries.hcy"} << false << 2 << none << QString()
                                   << QStringLiteral("only one file");
        QTest::newRow("an unknown option") << QStringList{"--print"} << false << 2 << none << QString()
                                           << QStringLiteral("Unknown option 'print'");
        QTest::newRow("an unknown short option") << QStringList{"-x", "leo.hcy"} << false << 2 << none
                                                 << QString() << QStringLiteral("Unknown option 'x'");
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
        QCOMPARE(line.readingFile.value_or(QStringLiteral("<none>")), readingFile);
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
};

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
