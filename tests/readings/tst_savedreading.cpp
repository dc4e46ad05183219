#include "platform/unixsocket.h"
#include "readings/savedreading.h"
#include "readings/wholefile.h"
#include "signs/signcatalogue.h"
#include "testfiles.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <sys/socket.h>
#include <sys/stat.h>

class TestSavedReading : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    const QLocale startingLocale;
    QString pathOf(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

private slots:
    void cleanup() { QLocale::setDefault(startingLocale); }

    // The same bytes whatever the language: one whose locale writes Arabic-Indic digits too.
    void savedFileHoldsOneScrambledLine_data()
    {
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QByteArray>("content");
        const QLocale english(QLocale::English);
        QTest::newRow("Leo") << QStringLiteral("Leo") << english << QByteArray("Slv\r\n");
        QTest::newRow("Sagittarius") << QStringLiteral("Sagittarius") << english
                                     << QByteArray("Zhnp{{hyp|z\r\n");
        QTest::newRow("Aquarius") << QStringLiteral("Aquarius") << english << QByteArray("Hx|hyp|z\r\n");
        QTest::newRow("Aquarius, in Arabic (Egypt)")
            << QStringLiteral("Aquarius") << QLocale(QLocale::Arabic, QLocale::Egypt)
            << QByteArray("Hx|hyp|z\r\n");
    }

    void savedFileHoldsOneScrambledLine()
    {
        QFETCH(QString, sign);
        QFETCH(QLocale, locale);
        QFETCH(QByteArray, content);
        QLocale::setDefault(locale);

        const QString path = pathOf("reading.hcy");
        QVERIFY(writeFileContent(path, "an older and much longer reading\r\nwith a second line\r\n"));
        QCOMPARE(saveReading(path, *findSign(sign)), std::nullopt);
        QCOMPARE(fileContent(path), content);
    }

    void readerTakesTheFirstLineOnly_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("sign");
        QTest::newRow("further lines") << QByteArray("Slv\r\nHyplz\r\nanything\r\n") << QStringLiteral("Leo");
        QTest::newRow("no line end") << QByteArray("Slv") << QStringLiteral("Leo");
        QTest::newRow("carriage return alone") << QByteArray("Slv\rHyplz") << QStringLiteral("Leo");
        QTest::newRow("line feed alone") << QByteArray("Slv\nHyplz\n") << QStringLiteral("Leo");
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

    void onlyAFileNamingASignIsAReading_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("sign"); // empty: refused

        QTest::newRow("saved here") << QByteArray("Hx|hyp|z\r\n") << QStringLiteral("Aquarius");
        QTest::newRow("line feed alone") << QByteArray("Hx|hyp|z\n") << QStringLiteral("Aquarius");
        QTest::newRow("no line end") << QByteArray("Slv") << QStringLiteral("Leo");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("line end only") << QByteArray("\r\n") << QString();
        QTest::newRow("not a sign") << QByteArray("{lz{\r\n") << QString();
        QTest::newRow("sign in capitals") << QByteArray("SLV\r\n") << QString();
        QTest::newRow("sign with a space") << QByteArray("Slv'\r\n") << QString();
        QTest::newRow("unscrambled") << QByteArray("Leo\r\n") << QString();
    }

    void onlyAFileNamingASignIsAReading()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, sign);
        const QString path = pathOf("reading.hcy");
        QVERIFY(writeFileContent(path, content));
        const Sign* read = readSavedReading(path);
        QCOMPARE(read ? read->englishName() : QString(), sign);
    }

    void whatCannotBeReadIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("named pipe nobody writes to") << QStringLiteral("pipe");
        QTest::newRow("device") << QStringLiteral("device");
        QTest::newRow("socket") << QStringLiteral("socket");
        QTest::newRow("not readable") << QStringLiteral("unreadable");
        // A regular file that opens but fails on every read, even for root.
        QTest::newRow("read fails") << QStringLiteral("read fails");
    }

    void whatCannotBeReadIsRefused()
    {
        QFETCH(QString, kind);
        const QTemporaryDir ownFolder;
        QString path = ownFolder.filePath(QStringLiteral("reading.hcy"));
        UniqueFd listener;
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == QLatin1String("pipe")) {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("device")) {
            path = QStringLiteral("/dev/zero");
        } else if (kind == QLatin1String("socket")) {
            const auto address = unixSocketAddress(path);
            QVERIFY(address);
            listener = newUnixStreamSocket();
            QCOMPARE(::bind(listener.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address),
                     0);
            QCOMPARE(::listen(listener.get(), 1), 0);
        } else if (kind == QLatin1String("read fails")) {
            path = QStringLiteral("/proc/self/mem");
        } else if (kind == QLatin1String("unreadable")) {
            QVERIFY(writeFileContent(path, "Slv\r\n"));
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
            if (QFile(path).open(QIODevice::ReadOnly))
                QSKIP("this user reads files whatever their permissions say");
        }

        QElapsedTimer clock;
        clock.start();
        QCOMPARE(readSavedReading(path), nullptr);
        QVERIFY(clock.elapsed() < 1000);
    }

    // A file manager or a shell passes a name as the system has it, UTF-8 or not, and the reading opens.
    // Only a write, through QSaveFile, which takes a name as text, needs the name in UTF-8; another is
    // refused for its name, and whatever the file held stays.
    void aNameIsTheSystems_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("writable");
        QTest::newRow("UTF-8") << QByteArray("L\xc3\xb6we.hcy") << true;
        QTest::newRow("not UTF-8") << QByteArray("L\xf6we.hcy") << false;
    }

    void aNameIsTheSystems()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, writable);
        const QTemporaryDir ownFolder;
        const FilePath path = FilePath::fromBytes(QFile::encodeName(ownFolder.path()) + '/' + name);
        QVERIFY(writeFileContent(path, "Slv\r\n"));

        QVERIFY(hasSavedReadingExtension(path));
        QCOMPARE(readSavedReading(path)->englishName(), QStringLiteral("Leo"));

        const auto failure = writeWholeFile(path, "Hyplz\r\n");
        QCOMPARE(failure,
                 writable ? std::nullopt
                          : std::optional(QStringLiteral("The name cannot be used: it is not in UTF-8.")));
        QCOMPARE(fileContent(path), writable ? QByteArray("Hyplz\r\n") : QByteArray("Slv\r\n"));
        QCOMPARE(folderEntries(ownFolder.path()), QList<QByteArray>{name});
    }
};

QTEST_APPLESS_MAIN(TestSavedReading)
#include "tst_savedreading.moc"
