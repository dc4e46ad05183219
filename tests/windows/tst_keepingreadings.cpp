#include "app/frmexitscreen.h"
#include "programfixture.h"
#include "testfiles.h"
#include "windows/frmhalcyraresult.h"
#include "windows/frmmain.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString signShown(QWidget* result)
{
    return ProgramFixture::control<QLabel>(result, QStringLiteral("lblResult(0)"))->text();
}

// A fresh start whose user opens the given file from the input window.
void openFromFreshStart(ProgramFixture& fixture, const QString& path)
{
    fixture.program.StartProgram();
    fixture.desktop.chosenFiles.enqueue(path);
    QVERIFY(ProgramFixture::click(fixture.loaded<frmMain>(), QStringLiteral("cmdOpen")));
    ProgramFixture::processDeletes();
}

} // namespace

class TestKeepingReadings : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void aSavedReadingOpensAgain_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("sign");

        QTest::newRow("15 August") << 15 << 8 << QByteArray("Slv\r\n") << QStringLiteral("LEO");
        QTest::newRow("5 February") << 5 << 2 << QByteArray("Hx|hyp|z\r\n") << QStringLiteral("AQUARIUS");
        QTest::newRow("10 December") << 10 << 12 << QByteArray("Zhnp{{hyp|z\r\n")
                                     << QStringLiteral("SAGITTARIUS");
    }

    void aSavedReadingOpensAgain()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(QByteArray, content);
        QFETCH(QString, sign);
        const QString path = folder.filePath(QStringLiteral("%1-%2.hcy").arg(day).arg(month));

        {
            ProgramFixture first;
            QVERIFY(first.askForReading(day, month));
            ProgramFixture::processDeletes();
            auto* result = first.loaded<frmHalcyraResult>();
            first.desktop.chosenFiles.enqueue(path);
            QVERIFY(ProgramFixture::click(result, QStringLiteral("cmdSave")));

            QCOMPARE(first.desktop.fileDialogs.size(), 1);
            QCOMPARE(first.desktop.fileDialogs[0].title, QStringLiteral("Halcyra"));
            QCOMPARE(first.desktop.fileDialogs[0].nameFilter, QStringLiteral("Halcyra (*.hcy)"));
            QCOMPARE(first.desktop.fileDialogs[0].defaultExtension, QStringLiteral("hcy"));
            QVERIFY(result->isVisible());
            QVERIFY(first.desktop.messages.isEmpty());
        }
        QCOMPARE(fileContent(path), content);

        ProgramFixture second;
        openFromFreshStart(second, path);

        QCOMPARE(second.desktop.fileDialogs[0].title, QStringLiteral("Select the source file"));
        QCOMPARE(second.desktop.fileDialogs[0].nameFilter, QStringLiteral("Halcyra (*.hcy)"));
        auto* result = second.loaded<frmHalcyraResult>();
        QVERIFY(result && result->isVisible());
        QCOMPARE(signShown(result), sign);
        QVERIFY(!second.loaded<frmMain>());
        auto* exitScreen = second.loaded<frmExitScreen>();
        QVERIFY(exitScreen && !exitScreen->isVisible());
        QVERIFY(second.desktop.messages.isEmpty());

        // The farewell comes back when the user closes the reading.
        result->close();
        QVERIFY(exitScreen->isVisible());
    }

    void onlyTheLastThreeLettersCount_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("hcy") << QStringLiteral("reading.hcy") << true;
        QTest::newRow("hcy without a dot") << QStringLiteral("readinghcy") << true;
        QTest::newRow("HCY") << QStringLiteral("reading.HCY") << false;
        QTest::newRow("txt") << QStringLiteral("reading.txt") << false;
    }

    void onlyTheLastThreeLettersCount()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        const QString path = folder.filePath(name);
        QVERIFY(writeFileContent(path, "Slv\r\n"));

        ProgramFixture fixture;
        openFromFreshStart(fixture, path);

        if (accepted) {
            QCOMPARE(signShown(fixture.loaded<frmHalcyraResult>()), QStringLiteral("LEO"));
            QVERIFY(fixture.desktop.messages.isEmpty());
            return;
        }
        QCOMPARE(fixture.desktop.messages.size(), 1);
        QCOMPARE(fixture.desktop.messages[0].text, QStringLiteral("Please Check The File."));
        QCOMPARE(fixture.desktop.messages[0].icon, Desktop::Icon::Critical);
        QVERIFY(fixture.loaded<frmMain>()->isVisible());
        QVERIFY(!fixture.loaded<frmHalcyraResult>());
        QVERIFY(fixture.program.reading().sunSignName.isEmpty());
    }

    // Nothing readable still opens the result window, with the sample content of its definition; saving
    // that reading writes only the line end.
    void aFileWithoutASignOpensTheSample_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty file") << QStringLiteral("empty.hcy") << QByteArray();
        QTest::newRow("not a sign") << QStringLiteral("other.hcy") << QByteArray("{lz{\r\n");
        QTest::newRow("missing file") << QStringLiteral("missing.hcy") << QByteArray("<none>");
    }

    void aFileWithoutASignOpensTheSample()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const QString path = folder.filePath(name);
        if (content != "<none>")
            QVERIFY(writeFileContent(path, content));

        ProgramFixture fixture;
        openFromFreshStart(fixture, path);

        auto* result = fixture.loaded<frmHalcyraResult>();
        QVERIFY(result && result->isVisible());
        QCOMPARE(signShown(result), QStringLiteral("YOUR SUN SIGN"));
        QVERIFY(!fixture.loaded<frmMain>());

        const QString savedAgain = folder.filePath(QStringLiteral("again-") + name);
        fixture.desktop.chosenFiles.enqueue(savedAgain);
        QVERIFY(ProgramFixture::click(result, QStringLiteral("cmdSave")));
        const QByteArray expected = content == "{lz{\r\n" ? content : QByteArray("\r\n");
        QCOMPARE(fileContent(savedAgain), expected);
    }

    void cancellingChangesNothing()
    {
        ProgramFixture fixture;
        fixture.program.StartProgram();
        QVERIFY(ProgramFixture::click(fixture.loaded<frmMain>(), QStringLiteral("cmdOpen")));
        QVERIFY(fixture.loaded<frmMain>()->isVisible());
        QVERIFY(!fixture.loaded<frmHalcyraResult>());
        QVERIFY(!fixture.loaded<frmExitScreen>());
        QVERIFY(fixture.desktop.messages.isEmpty());
    }
};

QTEST_MAIN(TestKeepingReadings)
#include "tst_keepingreadings.moc"
