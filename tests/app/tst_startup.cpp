#include "app/cobrand.h"
#include "programfixture.h"
#include "readings/scrambler.h"
#include "testfiles.h"
#include "windows/frmexitscreen.h"
#include "windows/frmhalcyraresult.h"
#include "windows/frmmain.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void secondCopyShowsMessageAndEndsWithoutWindows()
    {
        ProgramFixture fixture;
        fixture.desktop.anotherInstanceRunning = true;

        QVERIFY(!fixture.controller.StartProgram());

        QCOMPARE(fixture.desktop.messages.size(), 1);
        QCOMPARE(fixture.desktop.messages[0].text, QStringLiteral("Application is already running"));
        QCOMPARE(fixture.desktop.messages[0].icon, Desktop::Icon::Information);
        QCOMPARE(fixture.desktop.messages[0].buttons, Desktop::Buttons::Ok);
        QVERIFY(fixture.controller.openWindows().isEmpty());
        QCOMPARE(fixture.desktop.seedCount, 0);
        QVERIFY(fixture.desktop.settings.isEmpty());
        QVERIFY(fixture.desktop.handedOver.isEmpty());
    }

    void normalStartSeedsOnceAndShowsOnlyTheInputWindow()
    {
        ProgramFixture fixture;

        QVERIFY(fixture.controller.StartProgram());

        QCOMPARE(fixture.desktop.seedCount, 1);
        QVERIFY(fixture.desktop.messages.isEmpty());
        auto* input = fixture.loaded<frmMain>();
        QVERIFY(input && input->isVisible());
        QCOMPARE(fixture.controller.openWindows(), QList<QWidget*>{input});
    }

    // A file on the command line is checked and shown as the input window's Open would, in place of the
    // input window; a refused one gets Open's message, and then the input window comes as usual.
    void startWithASavedReading_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("sign"); // shown, or empty when refused

        QTest::newRow("a reading") << QByteArray("leo.hcy") << QByteArray("Slv\r\n") << QStringLiteral("LEO");
        QTest::newRow("a name that is not UTF-8")
            << QByteArray("l\xe9o.hcy") << QByteArray("Slv\r\n") << QStringLiteral("LEO");
        QTest::newRow("upper-case extension") << QByteArray("leo.HCY") << QByteArray("Slv\r\n") << QString();
        QTest::newRow("no sign") << QByteArray("other.hcy") << QByteArray("{lz{\r\n") << QString();
        QTest::newRow("missing") << QByteArray("missing.hcy") << QByteArray() << QString();
    }

    void startWithASavedReading()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, sign);
        const QTemporaryDir folder;
        const FilePath path = FilePath::fromBytes(QFile::encodeName(folder.path()) + '/' + name);
        if (!content.isEmpty())
            QVERIFY(writeFileContent(path, content));
        ProgramFixture fixture;
        fixture.desktop.draws.enqueue(0.5);

        QVERIFY(fixture.controller.StartProgram(path));

        QCOMPARE(fixture.desktop.seedCount, 1);
        if (sign.isEmpty()) {
            QCOMPARE(fixture.desktop.messages.size(), 1);
            QCOMPARE(fixture.desktop.messages[0].text, QStringLiteral("Please Check The File."));
            QCOMPARE(fixture.desktop.messages[0].icon, Desktop::Icon::Critical);
            auto* input = fixture.loaded<frmMain>();
            QVERIFY(input && input->isVisible());
            QCOMPARE(fixture.controller.openWindows(), QList<QWidget*>{input});
            // It is the start-up's input window, so its promotional label was drawn for.
            QCOMPARE(fixture.controller.coBrandRandomNumber(), 4);
            return;
        }
        QVERIFY(fixture.desktop.messages.isEmpty());
        auto* result = fixture.loaded<frmHalcyraResult>();
        QVERIFY(result && result->isVisible());
        QCOMPARE(ProgramFixture::control<QLabel>(result, QStringLiteral("lblResult(0)"))->text(), sign);
        QCOMPARE(fixture.controller.openWindows(), QList<QWidget*>{result});
        QCOMPARE(fixture.desktop.draws.size(), 1);

        // Closing it leads to the farewell, as after any reading.
        result->close();
        QVERIFY(fixture.loaded<frmExitScreen>()->isVisible());
    }

    // A start with a file is a start as any other up to where the input window would appear: the update
    // reminder asks first.
    void theUpdateReminderAsksBeforeTheFileIsShown()
    {
        ProgramFixture fixture;
        fixture.desktop.settings.insert(QStringLiteral("Settings/K|yh{pvu"), // "Duration", scrambled
                                        ScrambleText(fixture.desktop.shortDateText(QDate(2020, 1, 1))));

        QVERIFY(fixture.controller.StartProgram(QStringLiteral("missing.hcy")));

        QCOMPARE(fixture.desktop.messages.size(), 2);
        QCOMPARE(fixture.desktop.messages[0].buttons, Desktop::Buttons::YesNo);
        QCOMPARE(fixture.desktop.messages[1].text, QStringLiteral("Please Check The File."));
    }

    // A second start with a file hands it to the copy that runs and ends without a word; only when that
    // copy does not take it does the start say that a copy runs.
    void secondStartWithAFileHandsItOver_data()
    {
        QTest::addColumn<bool>("taken");
        QTest::newRow("taken") << true;
        QTest::newRow("not taken") << false;
    }

    void secondStartWithAFileHandsItOver()
    {
        QFETCH(bool, taken);
        ProgramFixture fixture;
        fixture.desktop.anotherInstanceRunning = true;
        fixture.desktop.runningCopyTakesHandOver = taken;

        QVERIFY(!fixture.controller.StartProgram(QStringLiteral("leo.hcy")));

        QCOMPARE(fixture.desktop.handedOver, QList<FilePath>{QStringLiteral("leo.hcy")});
        QCOMPARE(fixture.desktop.messages.size(), taken ? 0 : 1);
        if (!taken)
            QCOMPARE(fixture.desktop.messages[0].text, QStringLiteral("Application is already running"));
        QVERIFY(fixture.controller.openWindows().isEmpty());
        QCOMPARE(fixture.desktop.seedCount, 0);
        QVERIFY(!fixture.desktop.handOverReceiver);
    }

    void brandLabelInFront_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("visibleLabel");

        const QString full = QStringLiteral("lblFullBrand");
        const QString co = QStringLiteral("lblCobrand");
        QTest::newRow("0 gives 1") << 0.0 << 1 << co;
        QTest::newRow("just below 1/12 gives 1") << 0.083 << 1 << co;
        QTest::newRow("just above 1/12 gives 2") << 0.084 << 2 << full;
        QTest::newRow("1/3 gives 3") << 1.0 / 3 << 3 << co;
        QTest::newRow("1/2 gives 4") << 0.5 << 4 << full;
        QTest::newRow("2/3 gives 5") << 2.0 / 3 << 5 << co;
        QTest::newRow("5/6 gives 6") << 5.0 / 6 << 6 << full;
        QTest::newRow("just above 11/12 gives 7") << 0.917 << 7 << full;
        QTest::newRow("just below 1 gives 7") << 0.9999 << 7 << full;
    }

    void brandLabelInFront()
    {
        QFETCH(double, draw);
        QFETCH(int, number);
        QFETCH(QString, visibleLabel);
        ProgramFixture fixture;
        fixture.desktop.draws.enqueue(draw);

        fixture.controller.StartProgram();

        QCOMPARE(fixture.controller.coBrandRandomNumber(), number);
        auto* strip =
            ProgramFixture::control<QWidget>(fixture.loaded<frmMain>(), QStringLiteral("fraFullBrand"));
        QVERIFY(strip);
        auto* label = ProgramFixture::control<QLabel>(strip, visibleLabel);
        // Only the label in front is reached by the mouse.
        QCOMPARE(strip->childAt(label->geometry().center()), label);
    }

    void fullBrandLabelIsSeenSevenTimesInTwelve()
    {
        // Draws evenly spread over [0, 1) stand for the generator's uniform fractions.
        constexpr int Draws = 12000;
        QMap<qint16, int> numbers;
        int fullBrand = 0;
        for (int i = 0; i < Draws; ++i) {
            const qint16 number = coBrandNumber((i + 0.5) / Draws);
            ++numbers[number];
            if (brandLabelFor(number) != BrandLabel::CoBrand)
                ++fullBrand;
        }
        QCOMPARE(numbers.keys(), (QList<qint16>{1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(numbers[1], Draws / 12);
        QCOMPARE(numbers[4], Draws / 6);
        QCOMPARE(numbers[7], Draws / 12);
        QCOMPARE(fullBrand, Draws * 7 / 12);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
