#include "platform/qtdesktop.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Starts a separate copy that claims the lock, and reports what it said.
QString startHolder(QProcess& holder, const QString& lockPath)
{
    holder.start(QStringLiteral(INSTANCE_HOLDER), {lockPath});
    if (!holder.waitForStarted() || !holder.waitForReadyRead(10000))
        return QStringLiteral("no answer");
    return QString::fromLatin1(holder.readLine()).trimmed();
}

} // namespace

class TestQtDesktop : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    QString lockPath() const { return folder.filePath(QStringLiteral("halcyra.lock")); }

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
