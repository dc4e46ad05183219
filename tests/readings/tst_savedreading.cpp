#include "readings/savedreading.h"
#include "testfiles.h"

#include <csignal>
#include <QTemporaryDir>
#include <QTest>
#include <sys/resource.h>

namespace {

// Every write in this process fails as on a full disk for as long as it lives: the file size limit
// holds even for root, which file permissions do not.
class FullDisk
{
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = m_saved;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_saved{};
    void (*m_previousHandler)(int) = nullptr;
};

} // namespace

class TestSavedReading : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    QString pathOf(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

private slots:
    void savedFileHoldsOneScrambledLine_data()
    {
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("Leo") << QStringLiteral("Leo") << QByteArray("Slv\r\n");
        QTest::newRow("Sagittarius") << QStringLiteral("Sagittarius") << QByteArray("Zhnp{{hyp|z\r\n");
        QTest::newRow("Aquarius") << QStringLiteral("Aquarius") << QByteArray("Hx|hyp|z\r\n");
        QTest::newRow("no sign yet") << QString() << QByteArray("\r\n");
    }

    void savedFileHoldsOneScrambledLine()
    {
        QFETCH(QString, sign);
        QFETCH(QByteArray, content);

        const QString path = pathOf("reading.hcy");
        QVERIFY(writeFileContent(path, "an older and much longer reading\r\nwith a second line\r\n"));
        QVERIFY(saveReading(path, sign));
        QCOMPARE(fileContent(path), content);
        QCOMPARE(readSavedReading(path), sign);
    }

    void readerTakesTheFirstLineOnly_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("sign");
        QTest::newRow("further lines") << QByteArray("Slv\r\nHyplz\r\nanything\r\n") << QStringLiteral("Leo");
        QTest::newRow("no line end") << QByteArray("Slv") << QStringLiteral("Leo");
        QTest::newRow("carriage return alone") << QByteArray("Slv\rHyplz") << QStringLiteral("Leo");
        QTest::newRow("empty file") << QByteArray() << QString();
        QTest::newRow("empty first line") << QByteArray("\r\nSlv\r\n") << QString();
        QTest::newRow("not a sign, kept as it is") << QByteArray("{lz{\r\n") << QStringLiteral("test");
        QTest::newRow("first line too long to unscramble") << QByteArray(40000, 'h') << QString();
    }

    void readerTakesTheFirstLineOnly()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, sign);
        QCOMPARE(sunSignNameFromSavedReading(content), sign);
    }

    void aFileThatCannotBeReadGivesNoSign()
    {
        QCOMPARE(readSavedReading(pathOf("missing.hcy")), QString());
        QCOMPARE(readSavedReading(folder.path()), QString());
    }

    void aFailedSaveLeavesThePreviousFile()
    {
        const QTemporaryDir ownFolder;
        const QString path = ownFolder.filePath(QStringLiteral("kept.hcy"));
        QVERIFY(writeFileContent(path, "Slv\r\n"));
        {
            const FullDisk fullDisk;
            QVERIFY(!saveReading(path, QStringLiteral("Sagittarius")));
        }
        QCOMPARE(fileContent(path), QByteArray("Slv\r\n"));
        QCOMPARE(QDir(ownFolder.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.hcy")});

        QVERIFY(!saveReading(pathOf("no-such-folder/reading.hcy"), QStringLiteral("Leo")));
    }
};

QTEST_APPLESS_MAIN(TestSavedReading)
#include "tst_savedreading.moc"
