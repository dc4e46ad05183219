#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Every language the program ships is complete: each text of the program has a finished translation,
// and none is left over from a text the program no longer has. The files are brought up to date with the
// sources first, as a translator's lupdate would, so a new text without a translation fails here.
class TestTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void everyFileIsComplete_data()
    {
        QTest::addColumn<QString>("file");
        const QDir folder(QStringLiteral(HALCYRA_TRANSLATIONS));
        const QStringList files = folder.entryList({QStringLiteral("halcyra_*.ts")});
        QVERIFY(files.size() >= 3);
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << folder.filePath(file);
    }

    void everyFileIsComplete()
    {
        QFETCH(QString, file);
        QTemporaryDir work;
        const QString updated = work.filePath(QFileInfo(file).fileName());
        QVERIFY(QFile::copy(file, updated));

        QProcess lupdate;
        lupdate.start(QStringLiteral(HALCYRA_LUPDATE), {QStringLiteral("-locations"), QStringLiteral("none"),
                                                        QStringLiteral(HALCYRA_SOURCES), QStringLiteral("-ts"),
                                                        updated});
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);

        QFile ts(updated);
        QVERIFY(ts.open(QIODevice::ReadOnly));
        const QString content = QString::fromUtf8(ts.readAll());
        QStringList incomplete;
        static const QRegularExpression message(
            QStringLiteral("<source>(.*?)</source>.*?<translation( type=\"(\\w+)\")?>(.*?)</translation>"),
            QRegularExpression::DotMatchesEverythingOption);
        for (auto match = message.globalMatch(content); match.hasNext();) {
            const auto found = match.next();
            if (!found.captured(3).isEmpty() || found.captured(4).isEmpty())
                incomplete << QStringLiteral("%1: %2").arg(found.captured(3), found.captured(1).left(80));
        }
        QVERIFY2(content.contains(QLatin1String("<message>")), "no texts at all");
        QVERIFY2(incomplete.isEmpty(), qPrintable(incomplete.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
