#include "fulldisk.h"
#include "inputwindow.h"
#include "programfixture.h"
#include "readings/savedreading.h"
#include "testfiles.h"
#include "timezone.h"
#include "windows/frmexitscreen.h"
#include "windows/frmhalcyraresult.h"
#include "windows/frmmain.h"

#include <optional>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

QString signShown(QWidget* result)
{
    return ProgramFixture::control<QLabel>(result, QStringLiteral("lblResult(0)"))->text();
}

// A fresh start whose user opens the given file from the input window.
void openFromFreshStart(ProgramFixture& fixture, const QString& path)
{
    fixture.controller.StartProgram();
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
    void proceedKeepsTheBirthDayMonthAndSign()
    {
        ProgramFixture fixture;
        fixture.controller.StartProgram();
        InputWindow input(fixture.loaded<frmMain>());
        input.enter(QStringLiteral("Ada"), 5, 2, 1990);

        QVERIFY(ProgramFixture::click(input.window, QStringLiteral("cmdProceed")));

        QCOMPARE(fixture.controller.reading()->birthDate, QDate(1990, 2, 5));
        QCOMPARE(fixture.controller.reading()->sign->englishName(), QStringLiteral("Aquarius"));
        QVERIFY(fixture.loaded<frmHalcyraResult>()->isVisible());
        QVERIFY(fixture.desktop.messages.isEmpty());
    }

    void rejectedEntriesAreSaidOverTheInputWindow()
    {
        ProgramFixture fixture;
        fixture.controller.StartProgram();
        auto* input = fixture.loaded<frmMain>();

        QVERIFY(ProgramFixture::click(input, QStringLiteral("cmdProceed")));

        QCOMPARE(fixture.desktop.messages.size(), 1);
        QCOMPARE(fixture.desktop.messages[0].text, QStringLiteral("Please Enter Your Name"));
        QCOMPARE(fixture.desktop.messages[0].icon, Desktop::Icon::Critical);
        QCOMPARE(fixture.desktop.dialogParents, QList<QWidget*>{input});
        QCOMPARE(fixture.controller.openWindows(), QList<QWidget*>{input});
        QVERIFY(!fixture.controller.reading());
    }

    void aReadingShowsItsSignOnBothPages_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("sign");

        QTest::newRow("5 February") << 5 << 2 << QStringLiteral("AQUARIUS");
        // In 1984 the Sun entered Aries on 20 March at 10:24 UTC, and Capricorn on 21 December at 16:23.
        QTest::newRow("20 March") << 20 << 3 << QStringLiteral("ARIES");
        QTest::newRow("15 August") << 15 << 8 << QStringLiteral("LEO");
        QTest::newRow("21 December") << 21 << 12 << QStringLiteral("SAGITTARIUS");
    }

    void aReadingShowsItsSignOnBothPages()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(QString, sign);
        useTimeZone("UTC0");
        ProgramFixture fixture;
        fixture.controller.StartProgram();
        InputWindow input(fixture.loaded<frmMain>());
        input.enter(QStringLiteral("Ada"), day, month, 1984);

        QVERIFY(ProgramFixture::click(input.window, QStringLiteral("cmdProceed")));

        auto* result = fixture.loaded<frmHalcyraResult>();
        for (const QString& label : {QStringLiteral("lblResult(0)"), QStringLiteral("lblResult(16)")})
            QCOMPARE(ProgramFixture::control<QLabel>(result, label)->text(), sign);
    }

    // A reading on the cusp offers the other sign's reading of the same date, and back; Save keeps the
    // sign shown.
    void theCuspsOtherSignIsOneClickAway()
    {
        useTimeZone("XST-2");
        const QTemporaryDir ownFolder;
        ProgramFixture fixture;
        fixture.controller.StartProgram();
        InputWindow input(fixture.loaded<frmMain>());
        input.enter(QStringLiteral("Ada"), 23, 10, 1990);
        QVERIFY(ProgramFixture::click(input.window, QStringLiteral("cmdProceed")));
        auto* result = fixture.loaded<frmHalcyraResult>();
        QCOMPARE(signShown(result), QStringLiteral("LIBRA"));

        QVERIFY(ProgramFixture::click(result, QStringLiteral("lblOtherSign")));

        QCOMPARE(fixture.loaded<frmHalcyraResult>(), result);
        QCOMPARE(signShown(result), QStringLiteral("SCORPIO"));
        QCOMPARE(fixture.controller.reading()->birthDate, QDate(1990, 10, 23));
        const QString saved = ownFolder.filePath(QStringLiteral("scorpio.hcy"));
        fixture.desktop.chosenFiles.enqueue(saved);
        QVERIFY(ProgramFixture::click(result, QStringLiteral("cmdSave")));
        QCOMPARE(readSavedReading(saved)->englishName(), QStringLiteral("Scorpio"));

        QVERIFY(ProgramFixture::click(result, QStringLiteral("lblOtherSign")));
        QCOMPARE(signShown(result), QStringLiteral("LIBRA"));
        QCOMPARE(fixture.controller.reading()->sign->englishName(), QStringLiteral("Libra"));
    }

    void backGivesAFreshInputWindow()
    {
        ProgramFixture fixture;
        fixture.controller.StartProgram();
        InputWindow first(fixture.loaded<frmMain>());
        first.enter(QStringLiteral("Ada"), 15, 8, 1975);
        QVERIFY(ProgramFixture::click(first.window, QStringLiteral("cmdProceed")));

        QVERIFY(ProgramFixture::click(fixture.loaded<frmHalcyraResult>(), QStringLiteral("cmdBack")));

        InputWindow second(fixture.loaded<frmMain>());
        QVERIFY(second.window->isVisible());
        QCOMPARE(second.entries(), InputWindow::initialEntries());
        QCOMPARE(fixture.controller.reading()->sign->englishName(), QStringLiteral("Leo"));
    }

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

    // Only a file whose name ends in hcy and whose first line names a sign opens; anything else is refused
    // with one message, and the input window stays as it was.
    void openShowsTheSignOrRefusesTheFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // "<pipe>", "<folder>" or "<none>" for what is no file
        QTest::addColumn<QString>("sign");       // shown, or empty when refused

        QTest::newRow("hcy") << QStringLiteral("reading.hcy") << QByteArray("Slv\r\n")
                             << QStringLiteral("LEO");
        QTest::newRow("hcy without a dot")
            << QStringLiteral("readinghcy") << QByteArray("Slv\r\n") << QStringLiteral("LEO");
        QTest::newRow("line feed alone")
            << QStringLiteral("lf.hcy") << QByteArray("Hx|hyp|z\n") << QStringLiteral("AQUARIUS");
        QTest::newRow("HCY") << QStringLiteral("reading.HCY") << QByteArray("Slv\r\n") << QString();
        QTest::newRow("txt") << QStringLiteral("reading.txt") << QByteArray("Slv\r\n") << QString();
        QTest::newRow("empty file") << QStringLiteral("empty.hcy") << QByteArray() << QString();
        QTest::newRow("unknown sign") << QStringLiteral("other.hcy") << QByteArray("{lz{\r\n") << QString();
        QTest::newRow("missing file") << QStringLiteral("missing.hcy") << QByteArray("<none>") << QString();
        QTest::newRow("folder") << QStringLiteral("folder.hcy") << QByteArray("<folder>") << QString();
        QTest::newRow("named pipe") << QStringLiteral("pipe.hcy") << QByteArray("<pipe>") << QString();
    }

    void openShowsTheSignOrRefusesTheFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, sign);
        const QTemporaryDir ownFolder;
        const QString path = ownFolder.filePath(name);
        if (content == "<pipe>")
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (content == "<folder>")
            QVERIFY(QDir().mkdir(path));
        else if (content != "<none>")
            QVERIFY(writeFileContent(path, content));

        ProgramFixture fixture;
        openFromFreshStart(fixture, path);

        if (!sign.isEmpty()) {
            QCOMPARE(signShown(fixture.loaded<frmHalcyraResult>()), sign);
            QVERIFY(fixture.desktop.messages.isEmpty());
            return;
        }
        QCOMPARE(fixture.desktop.messages.size(), 1);
        QCOMPARE(fixture.desktop.messages[0].text, QStringLiteral("Please Check The File."));
        QCOMPARE(fixture.desktop.messages[0].icon, Desktop::Icon::Critical);
        // The Open dialog and the message, each over the input window.
        QCOMPARE(fixture.desktop.dialogParents,
                 (QList<QWidget*>{fixture.loaded<frmMain>(), fixture.loaded<frmMain>()}));
        QVERIFY(fixture.loaded<frmMain>()->isVisible());
        QVERIFY(!fixture.loaded<frmHalcyraResult>());
        QVERIFY(!fixture.loaded<frmExitScreen>());
        QVERIFY(!fixture.controller.reading());
    }

    // The message names the reason, the result window stays, and the file that was there is untouched.
    void aSaveThatFailsSaysSo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << QStringLiteral("kept.hcy") << true << QString();
        QTest::newRow("missing folder")
            << QStringLiteral("gone/kept.hcy") << false << QStringLiteral("does not exist");
    }

    void aSaveThatFailsSaysSo()
    {
        QFETCH(QString, name);
        QFETCH(bool, fullDisk);
        QFETCH(QString, reason);
        const QTemporaryDir ownFolder;
        const QString path = ownFolder.filePath(name);
        if (fullDisk)
            QVERIFY(writeFileContent(path, "Slv\r\n"));

        ProgramFixture fixture;
        auto* result = fixture.askForReading(5, 2);
        QVERIFY(result);
        ProgramFixture::processDeletes();
        fixture.desktop.chosenFiles.enqueue(path);
        {
            std::optional<FullDisk> noSpace;
            if (fullDisk)
                noSpace.emplace();
            QVERIFY(ProgramFixture::click(result, QStringLiteral("cmdSave")));
        }

        QCOMPARE(fixture.desktop.messages.size(), 1);
        const FakeDesktop::Message& message = fixture.desktop.messages[0];
        QCOMPARE(message.icon, Desktop::Icon::Critical);
        QVERIFY2(message.text.startsWith(QLatin1String("The reading was not saved")),
                 qPrintable(message.text));
        QVERIFY2(message.text.contains(reason), qPrintable(message.text));
        // The Save dialog and the message, each over the result window.
        QCOMPARE(fixture.desktop.dialogParents, (QList<QWidget*>{result, result}));
        QVERIFY(result->isVisible());
        QCOMPARE(signShown(result), QStringLiteral("AQUARIUS"));
        if (fullDisk) {
            QCOMPARE(fileContent(path), QByteArray("Slv\r\n"));
            QCOMPARE(QDir(ownFolder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        } else {
            QVERIFY(!QFileInfo::exists(path));
        }
    }

    void cancellingChangesNothing()
    {
        ProgramFixture fixture;
        fixture.controller.StartProgram();
        QVERIFY(ProgramFixture::click(fixture.loaded<frmMain>(), QStringLiteral("cmdOpen")));
        QVERIFY(fixture.loaded<frmMain>()->isVisible());
        QVERIFY(!fixture.loaded<frmHalcyraResult>());
        QVERIFY(!fixture.loaded<frmExitScreen>());
        QVERIFY(fixture.desktop.messages.isEmpty());
    }

    // Plain text for any editor, one line a caption, and the same document as HTML for a mail program.
    // Neither holds the name the person typed in the input window.
    void copyPutsBothFormsOnTheClipboard()
    {
        ProgramFixture fixture;
        auto* result = fixture.askForReading(5, 2);
        QVERIFY(result);
        ProgramFixture::processDeletes();
        const auto traitsShown = [result](int index) {
            return ProgramFixture::control<QPlainTextEdit>(result, QStringLiteral("txtTraits(%1)").arg(index))
                ->toPlainText();
        };

        QVERIFY(ProgramFixture::click(result, QStringLiteral("mnuCopyReading")));

        const QMimeData* copied = fixture.desktop.clipboard.get();
        QVERIFY(copied && copied->hasText() && copied->hasHtml());
        const QStringList lines = copied->text().split(QLatin1Char('\n'));
        const QStringList expectedStart{
            "Halcyra",
            "",
            "Sun Sign: AQUARIUS",
            "Design Keywords: Eccentric , Unique",
            "Design Favourite Color: Violet",
            "Design Other Favourite Colors: Silver , Gold",
        };
        QCOMPARE(lines.mid(0, expectedStart.size()), expectedStart);
        for (const char* line :
             {"Sun Sign: AQUARIUS", "Element: Air", "Rulling Planet: Uranus and Saturn", "Lucky Number: 1, 7",
              "Lucky Day: Wednesday", "Compatibility: Taurus, Virgo"})
            QVERIFY2(lines.contains(QLatin1String(line)), line);
        const qsizetype positive = lines.indexOf(QLatin1String("Positive Traits"));
        const qsizetype negative = lines.indexOf(QLatin1String("Negative Traits"));
        QVERIFY(positive > 0 && negative > positive);
        QCOMPARE(lines.value(positive + 1), traitsShown(0));
        QCOMPARE(lines.value(negative + 1), traitsShown(1));

        const QString html = copied->html();
        QVERIFY(html.contains(QLatin1String("<h1>Halcyra</h1>")));
        QVERIFY(html.contains(QLatin1String("Uranus and Saturn")));
        QVERIFY(html.contains(traitsShown(1).toHtmlEscaped()));
        for (const QString& form : {copied->text(), html})
            QVERIFY(!form.contains(QLatin1String("Ada")));
    }
};

QTEST_MAIN(TestKeepingReadings)
#include "tst_keepingreadings.moc"
