#include "programfixture.h"
#include "testfiles.h"
#include "windows/frmabout.h"
#include "windows/frmexitscreen.h"
#include "windows/frmhalcyraresult.h"
#include "windows/frmmain.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString signShown(QWidget* result)
{
    return ProgramFixture::control<QLabel>(result, QStringLiteral("lblResult(0)"))->text();
}

QList<QWidget*> visibleWindows(ProgramFixture& fixture)
{
    QList<QWidget*> visible;
    for (QWidget* window : fixture.controller.openWindows()) {
        if (window->isVisible())
            visible << window;
    }
    return visible;
}

} // namespace

// What the copy that runs does with a saved reading a later start hands over.
class TestHandOver : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    QString aquarius;
    QString notAReading;

    // A started program, listening once its first window is up.
    static bool startListening(ProgramFixture& fixture)
    {
        fixture.controller.StartProgram();
        // Not before the first window is shown.
        if (fixture.desktop.handOverReceiver)
            return false;
        return QTest::qWaitFor([&fixture] { return bool(fixture.desktop.handOverReceiver); });
    }

private slots:
    void initTestCase()
    {
        aquarius = folder.filePath(QStringLiteral("aquarius.hcy"));
        notAReading = folder.filePath(QStringLiteral("notes.txt"));
        QVERIFY(writeFileContent(aquarius, "Hx|hyp|z\r\n"));
        QVERIFY(writeFileContent(notAReading, "Hx|hyp|z\r\n"));
    }

    // Whatever the program shows, it ends up showing the handed-over reading alone, on its first page, as
    // Back followed by Open would leave it, and in front.
    void theReadingReplacesWhatIsShown_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::newRow("input window") << QStringLiteral("input");
        QTest::newRow("another reading on its second page") << QStringLiteral("reading");
        QTest::newRow("farewell") << QStringLiteral("farewell");
    }

    void theReadingReplacesWhatIsShown()
    {
        QFETCH(QString, shown);
        ProgramFixture fixture;
        QVERIFY(startListening(fixture));
        QPointer<frmHalcyraResult> earlier;
        if (shown != QLatin1String("input")) {
            QVERIFY(fixture.askForReading(15, 8));
            earlier = fixture.loaded<frmHalcyraResult>();
            ProgramFixture::control<QTabBar>(earlier, QStringLiteral("TS"))->setCurrentIndex(1);
        }
        if (shown == QLatin1String("farewell")) {
            earlier->close();
            QVERIFY(fixture.loaded<frmExitScreen>()->isVisible());
        }

        fixture.desktop.handOverFromLaterStart(aquarius);

        QTRY_VERIFY(fixture.loaded<frmHalcyraResult>() && fixture.loaded<frmHalcyraResult>() != earlier);
        ProgramFixture::processDeletes();
        auto* result = fixture.loaded<frmHalcyraResult>();
        QCOMPARE(signShown(result), QStringLiteral("AQUARIUS"));
        QCOMPARE(ProgramFixture::control<QTabBar>(result, QStringLiteral("TS"))->currentIndex(), 0);
        QCOMPARE(visibleWindows(fixture), QList<QWidget*>{result});
        QVERIFY(!fixture.loaded<frmMain>());
        QTRY_VERIFY(result->isActiveWindow());
        QVERIFY(fixture.desktop.messages.isEmpty());

        // The farewell comes back when the user closes the reading.
        result->close();
        QVERIFY(fixture.loaded<frmExitScreen>()->isVisible());
    }

    // While a modal window is open the reading waits, and follows once it is closed.
    void aModalWindowHoldsTheReadingBack_data()
    {
        QTest::addColumn<bool>("aboutWindow"); // or a modal message of its own
        QTest::newRow("about window") << true;
        QTest::newRow("modal message") << false;
    }

    void aModalWindowHoldsTheReadingBack()
    {
        QFETCH(bool, aboutWindow);
        ProgramFixture fixture;
        QVERIFY(startListening(fixture));
        auto* result = fixture.askForReading(15, 8);
        QVERIFY(result && QTest::qWaitForWindowExposed(result));
        QDialog message;
        QWidget* modal = &message;
        if (aboutWindow) {
            QVERIFY(ProgramFixture::click(result, QStringLiteral("mnuAbout")));
            modal = fixture.loaded<frmAbout>();
        } else {
            message.setModal(true);
            message.show();
        }
        QVERIFY(modal && modal->isVisible());

        const QPointer<QWidget> held(result);
        fixture.desktop.handOverFromLaterStart(aquarius);
        QTest::qWait(300);
        ProgramFixture::processDeletes();
        QVERIFY(held && fixture.loaded<frmHalcyraResult>() == held);
        QCOMPARE(signShown(result), QStringLiteral("LEO"));
        QVERIFY(modal->isVisible());

        modal->close();
        QTRY_COMPARE(signShown(fixture.loaded<frmHalcyraResult>()), QStringLiteral("AQUARIUS"));
        QVERIFY(fixture.desktop.messages.isEmpty());
    }

    // A handed-over file that Open would refuse gets Open's message over the window on show, whichever
    // window is active, and what is shown stays.
    void aRefusedFileIsSaidSo_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::newRow("a reading") << QStringLiteral("frmHalcyraResult");
        QTest::newRow("the input window") << QStringLiteral("frmMain");
        QTest::newRow("the farewell") << QStringLiteral("frmExitScreen");
    }

    void aRefusedFileIsSaidSo()
    {
        QFETCH(QString, shown);
        ProgramFixture fixture;
        QVERIFY(startListening(fixture));
        if (shown == QLatin1String("frmHalcyraResult"))
            QVERIFY(fixture.askForReading(15, 8));
        else if (shown == QLatin1String("frmExitScreen"))
            QVERIFY(fixture.loaded<frmMain>()->close());
        QWidget* window = fixture.controller.openWindows().constLast();
        QCOMPARE(QLatin1String(window->metaObject()->className()), shown);
        const QString before = shown == QLatin1String("frmHalcyraResult") ? signShown(window) : QString();

        fixture.desktop.handOverFromLaterStart(notAReading);

        QTRY_COMPARE(fixture.desktop.messages.size(), 1);
        QCOMPARE(fixture.desktop.messages[0].text, QStringLiteral("Please Check The File."));
        QCOMPARE(fixture.desktop.messages[0].icon, Desktop::Icon::Critical);
        QCOMPARE(fixture.desktop.dialogParents, QList<QWidget*>{window});
        QCOMPARE(visibleWindows(fixture), QList<QWidget*>{window});
        if (!before.isEmpty())
            QCOMPARE(signShown(window), before);
    }

    // Once the farewell is closed the program is ending: a reading then must not bring windows back.
    void nothingComesBackAfterTheEnd()
    {
        ProgramFixture fixture;
        QVERIFY(startListening(fixture));
        fixture.loaded<frmMain>()->close();
        fixture.loaded<frmExitScreen>()->close();
        QVERIFY(fixture.controller.openWindows().isEmpty());

        fixture.desktop.handOverFromLaterStart(aquarius);
        QTest::qWait(200);

        QVERIFY(fixture.controller.openWindows().isEmpty());
    }
};

QTEST_MAIN(TestHandOver)
#include "tst_handover.moc"
