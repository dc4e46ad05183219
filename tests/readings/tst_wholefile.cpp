#include "fulldisk.h"
#include "readings/wholefile.h"
#include "testfiles.h"

#include <optional>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Every file the program writes (a saved reading, each export) goes through writeWholeFile.
class TestWholeFile : public QObject
{
    Q_OBJECT

private slots:
    void writesWholeOrLeavesTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("older");
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("reason"); // empty when the write succeeds
        QTest::newRow("new file") << "reading.hcy" << false << false << QString();
        QTest::newRow("over an older file") << "reading.hcy" << true << false << QString();
        QTest::newRow("full disk, over an older file") << "reading.hcy" << true << true << "?";
        QTest::newRow("full disk, new file") << "reading.hcy" << false << true << "?";
        QTest::newRow("missing folder") << "no-such-folder/reading.hcy" << false << false << "does not exist";
    }

    void writesWholeOrLeavesTheOldFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, older);
        QFETCH(bool, fullDisk);
        QFETCH(QString, reason);
        const QTemporaryDir folder;
        const QString path = folder.filePath(name);
        const QByteArray old("an older file that must stay as it is\r\n");
        if (older)
            QVERIFY(writeFileContent(path, old));
        const QByteArray bytes(100000, 'x');

        std::optional<QString> failure;
        {
            std::optional<FullDisk> noSpace;
            if (fullDisk)
                noSpace.emplace();
            failure = writeWholeFile(path, bytes);
        }

        // Nothing is left beside the file: no temporary file, and no folder made on the way.
        const QStringList left =
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (reason.isEmpty()) {
            QCOMPARE(failure, std::nullopt);
            QCOMPARE(fileContent(path), bytes);
            QCOMPARE(left, QStringList{name});
            return;
        }
        QVERIFY(failure && !failure->trimmed().isEmpty());
        if (reason != QLatin1String("?"))
            QVERIFY2(failure->contains(reason), qPrintable(*failure));
        if (older) {
            QCOMPARE(fileContent(path), old);
            QCOMPARE(left, QStringList{name});
        } else {
            QCOMPARE(left, QStringList());
        }
    }
};

QTEST_APPLESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
