#include "platform/handovermessage.h"
#include "platform/qtdesktop.h"
#include "rawprocess.h"

#include <memory>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// Starts a separate copy that claims the lock, and reports what it said.
QString startHolder(QProcess& holder, const QString& lockPath)
{
    holder.start(QStringLiteral(INSTANCE_HOLDER), {lockPath});
    if (!holder.waitForStarted() || !holder.waitForReadyRead(10000))
        return QStringLiteral("no answer");
    return QString::fromLatin1(holder.readLine()).trimmed();
}

const char ActivationTokenVariable[] = "XDG_ACTIVATION_TOKEN";

// Runs a later start that hands the reading over, and gives what it said. The event loop turns while it
// runs, so that a copy listening in this process can answer. The reading and the folder are bytes, as a
// shell passes them. The later start has the activation token in its environment, or none.
QString handOverFromLaterStart(const QString& lockPath, const QByteArray& reading,
                               const QByteArray& workingFolder = {}, const QByteArray& token = {})
{
    QProcess later;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QLatin1String(ActivationTokenVariable));
    if (!token.isEmpty())
        environment.insert(QLatin1String(ActivationTokenVariable), QString::fromLatin1(token));
    later.setProcessEnvironment(environment);
    startWithRawArguments(later, INSTANCE_HOLDER, {QFile::encodeName(lockPath), reading}, workingFolder);
    if (!later.waitForStarted())
        return QStringLiteral("did not start");
    if (!QTest::qWaitFor([&later] { return later.state() == QProcess::NotRunning; }, 10000))
        return QStringLiteral("did not end");
    return QString::fromLatin1(later.readAllStandardOutput()).trimmed();
}

// A client that connects and then sends what a test gives it, if anything.
std::unique_ptr<QLocalSocket> connectClient(const QString& socketPath, const QByteArray& bytes = {})
{
    auto client = std::make_unique<QLocalSocket>();
    client->connectToServer(socketPath);
    if (!client->waitForConnected(5000))
        return nullptr;
    if (!bytes.isEmpty())
        client->write(bytes);
    return client;
}

} // namespace

class TestQtDesktop : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    QString lockPath() const { return folder.filePath(QStringLiteral("halcyra.lock")); }
    QString socketPath() const { return folder.filePath(QStringLiteral("halcyra.socket")); }

private slots:
    void aCopyInThisProcessKeepsTheClaim()
    {
        QtDesktop first(lockPath());
        QVERIFY(!first.isAnotherInstanceRunning());
        QVERIFY(!first.isAnotherInstanceRunning());
        {
            QtDesktop second(lockPath());
            QVERIFY(second.isAnotherInstanceRunning());
        }
    }

    void theClaimEndsWithTheCopy()
    {
        {
            QtDesktop first(lockPath());
            QVERIFY(!first.isAnotherInstanceRunning());
        }
        QtDesktop next(lockPath());
        QVERIFY(!next.isAnotherInstanceRunning());
    }

    void aRunningCopyCounts()
    {
        QProcess holder;
        QCOMPARE(startHolder(holder, lockPath()), QStringLiteral("claimed"));

        QtDesktop desktop(lockPath());
        QVERIFY(desktop.isAnotherInstanceRunning());

        holder.kill();
        holder.waitForFinished();
    }

    void aKilledCopyDoesNotBlockTheNextStart()
    {
        QProcess holder;
        QCOMPARE(startHolder(holder, lockPath()), QStringLiteral("claimed"));
        holder.kill(); // SIGKILL: the lock file stays behind
        QVERIFY(holder.waitForFinished());
        QVERIFY(QFile::exists(lockPath()));

        QtDesktop desktop(lockPath());
        QVERIFY(!desktop.isAnotherInstanceRunning());

        // The claim is this process's now.
        QProcess later;
        QCOMPARE(startHolder(later, lockPath()), QStringLiteral("refused"));
        later.kill();
        later.waitForFinished();
    }

    void anUnwritableLockFolderDoesNotCountAsACopy()
    {
        QtDesktop desktop(QStringLiteral("/proc/halcyra-no-such-folder/halcyra.lock"));
        QVERIFY(!desktop.isAnotherInstanceRunning());
    }

    // A later start's file reaches the running copy with the later start's folder in front of it, over a
    // socket next to the lock that only this user can reach; names that are not UTF-8 reach it as they are.
    void aLaterStartHandsItsFileToTheRunningCopy_data()
    {
        QTest::addColumn<QByteArray>("folder"); // in a new folder
        QTest::addColumn<QByteArray>("reading");
        QTest::newRow("a name") << QByteArray() << QByteArray("leo.hcy");
        QTest::newRow("a name that is not UTF-8") << QByteArray() << QByteArray("l\xe9o.hcy");
        QTest::newRow("in a folder whose name is not UTF-8")
            << QByteArray("caf\xe9") << QByteArray("leo.hcy");
    }

    void aLaterStartHandsItsFileToTheRunningCopy()
    {
        QFETCH(QByteArray, folder);
        QFETCH(QByteArray, reading);
        QtDesktop running(lockPath());
        QVERIFY(!running.isAnotherInstanceRunning());
        QList<FilePath> received;
        running.listenForHandOvers([&received](const FilePath& path) { received << path; });

        QCOMPARE(QFile::permissions(socketPath()) & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::Permissions());
        const QTemporaryDir elsewhere;
        QByteArray workingFolder = QFile::encodeName(elsewhere.path());
        if (!folder.isEmpty()) {
            workingFolder += '/' + folder;
            QCOMPARE(::mkdir(workingFolder.constData(), 0700), 0);
        }
        QCOMPARE(handOverFromLaterStart(lockPath(), reading, workingFolder), QStringLiteral("handed over"));
        QCOMPARE(received, QList<FilePath>{FilePath::fromBytes(workingFolder + '/' + reading)});
    }

    void withNobodyListeningNothingIsHandedOver()
    {
        QtDesktop running(lockPath());
        QVERIFY(!running.isAnotherInstanceRunning());
        QCOMPARE(handOverFromLaterStart(lockPath(), "/tmp/leo.hcy"), QStringLiteral("not handed over"));
    }

    // Clients that send garbage, too much, nothing, or half a message are dropped, report nothing, and
    // keep nobody else out for long.
    void brokenAndHostileClientsAreDropped()
    {
        QtDesktop running(lockPath());
        QVERIFY(!running.isAnotherInstanceRunning());
        QList<FilePath> received;
        running.listenForHandOvers([&received](const FilePath& path) { received << path; });

        const QByteArray tag = HandOverMessage::Tag;
        auto garbage = connectClient(socketPath(), QByteArray("GET / HTTP/1.1\r\n\r\n"));
        auto flood = connectClient(socketPath(), tag + QByteArray(16 * 1024 * 1024, 'a'));
        auto silent = connectClient(socketPath());
        auto midway = connectClient(socketPath(), tag + "/tmp/le");
        QVERIFY(garbage && flood && silent && midway);
        midway->disconnectFromServer();

        QTRY_COMPARE(garbage->state(), QLocalSocket::UnconnectedState);
        QTRY_COMPARE(flood->state(), QLocalSocket::UnconnectedState);
        QCOMPARE(handOverFromLaterStart(lockPath(), "/tmp/leo.hcy"), QStringLiteral("handed over"));
        QCOMPARE(received, QList<FilePath>{QStringLiteral("/tmp/leo.hcy")});
        QTRY_COMPARE_WITH_TIMEOUT(silent->state(), QLocalSocket::UnconnectedState, 5000);

        // Silent clients in every place only delay a real hand-over until they are dropped.
        std::vector<std::unique_ptr<QLocalSocket>> squatters;
        for (int i = 0; i < 8; ++i)
            squatters.push_back(connectClient(socketPath()));
        QCOMPARE(handOverFromLaterStart(lockPath(), "/tmp/aries.hcy"), QStringLiteral("handed over"));
        QCOMPARE(received.size(), 2);
        QCOMPARE(received.last(), FilePath(QStringLiteral("/tmp/aries.hcy")));
    }

    // A later start's activation token comes along with its file, to where Qt's Wayland platform takes
    // it from when the running copy's window comes forward. Each hand-over puts its own there, or clears
    // one left from before, which would be spent for nothing.
    void theActivationTokenComesAlong_data()
    {
        QTest::addColumn<QByteArray>("token");    // in the later start's environment
        QTest::addColumn<QByteArray>("received"); // in the running copy's, once the file has come
        QTest::newRow("a token") << QByteArray("kwin-4a0e176c_TIME42") << QByteArray("kwin-4a0e176c_TIME42");
        QTest::newRow("none") << QByteArray() << QByteArray();
        QTest::newRow("not a token") << QByteArray("two words") << QByteArray();
    }

    void theActivationTokenComesAlong()
    {
        QFETCH(QByteArray, token);
        QFETCH(QByteArray, received);
        QtDesktop running(lockPath());
        QVERIFY(!running.isAnotherInstanceRunning());
        qputenv(ActivationTokenVariable, "left-from-before");
        QList<FilePath> paths;
        QByteArray tokenWithTheFile;
        running.listenForHandOvers([&](const FilePath& path) {
            paths << path;
            tokenWithTheFile = qgetenv(ActivationTokenVariable);
        });

        QCOMPARE(handOverFromLaterStart(lockPath(), "/tmp/leo.hcy", {}, token),
                 QStringLiteral("handed over"));
        qunsetenv(ActivationTokenVariable);
        QCOMPARE(paths, QList<FilePath>{QStringLiteral("/tmp/leo.hcy")});
        QCOMPARE(tokenWithTheFile, received);
    }

    // A copy from before the token refuses a message with one. The later start then hands its file over
    // as that copy knows the message.
    void aCopyFromBeforeTheTokenStillGetsTheFile()
    {
        QtDesktop running(lockPath());
        QVERIFY(!running.isAnotherInstanceRunning());
        QLocalServer older;
        QVERIFY(older.listen(socketPath()));
        QList<QByteArray> messages;
        connect(&older, &QLocalServer::newConnection, this, [&older, &messages] {
            QLocalSocket* client = older.nextPendingConnection();
            auto received = std::make_shared<QByteArray>();
            connect(client, &QLocalSocket::readyRead, client, [client, received, &messages] {
                *received += client->readAll();
                if (!received->endsWith('\0'))
                    return;
                messages << *received;
                if (received->contains(HandOverMessage::TokenField))
                    client->disconnectFromServer();
                else
                    client->write(QByteArray(1, HandOverMessage::Accepted));
            });
        });

        QCOMPARE(handOverFromLaterStart(lockPath(), "/tmp/leo.hcy", {}, "kwin-1"),
                 QStringLiteral("handed over"));
        const QByteArray tag = HandOverMessage::Tag;
        QCOMPARE(messages, (QList<QByteArray>{tag + "activation-token kwin-1\n/tmp/leo.hcy" + '\0',
                                              tag + "/tmp/leo.hcy" + '\0'}));
    }

    // The killed copy leaves its lock and its socket behind; the next start takes both over.
    void aSocketLeftByAKilledCopyDoesNotBlockTheNextStart()
    {
        QProcess holder;
        QCOMPARE(startHolder(holder, lockPath()), QStringLiteral("claimed"));
        QTRY_VERIFY(QFile::exists(socketPath()));
        holder.kill();
        QVERIFY(holder.waitForFinished());
        QVERIFY(QFile::exists(socketPath()));

        QtDesktop next(lockPath());
        QVERIFY(!next.isAnotherInstanceRunning());
        QList<FilePath> received;
        next.listenForHandOvers([&received](const FilePath& path) { received << path; });
        QCOMPARE(handOverFromLaterStart(lockPath(), "/tmp/leo.hcy"), QStringLiteral("handed over"));
        QCOMPARE(received, QList<FilePath>{QStringLiteral("/tmp/leo.hcy")});
    }

    // The store is a file in a folder of the program's own name, and the scrambled key, which is full of
    // characters an INI file treats specially, reads back as it was written.
    void settingsLiveInTheProgramsOwnFolder()
    {
        const QString file =
            qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/tst_qtdesktop/tst_qtdesktop.ini");
        QFile::remove(file);
        QtDesktop desktop(lockPath());
        const QString key = QStringLiteral("K|yh{pvu");
        QCOMPARE(desktop.setting(QStringLiteral("Settings"), key), QString());
        QVERIFY(desktop.saveSetting(QStringLiteral("Settings"), key, QStringLiteral("8968:6979=")));
        QCOMPARE(desktop.setting(QStringLiteral("Settings"), key), QStringLiteral("8968:6979="));
        QVERIFY2(QFile::exists(file), qPrintable(file));
    }

    // Both forms reach the system's clipboard, and pasting gives them back.
    void theClipboardGetsBothForms()
    {
        QtDesktop desktop(lockPath());
        auto content = std::make_unique<QMimeData>();
        content->setText(QStringLiteral("Sun Sign: LEO"));
        content->setHtml(QStringLiteral("<p>Sun Sign: <b>LEO</b></p>"));

        desktop.setClipboard(std::move(content));

        const QMimeData* pasted = QGuiApplication::clipboard()->mimeData();
        QVERIFY(pasted);
        QCOMPARE(pasted->text(), QStringLiteral("Sun Sign: LEO"));
        QCOMPARE(pasted->html(), QStringLiteral("<p>Sun Sign: <b>LEO</b></p>"));
    }
};

QTEST_MAIN(TestQtDesktop)
#include "tst_qtdesktop.moc"
