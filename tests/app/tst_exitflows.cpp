#include "platform/links.h"
#include "programfixture.h"
#include "readings/savedreading.h"
#include "signs/signcatalogue.h"
#include "windows/farewelltexts.h"
#include "windows/frmexitscreen.h"
#include "windows/frmhalcyraresult.h"
#include "windows/frmmain.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Counts how often a farewell screen is put on the screen, however briefly.
class FarewellShows : public QObject
{
public:
    FarewellShows() { QCoreApplication::instance()->installEventFilter(this); }
    ~FarewellShows() override { QCoreApplication::instance()->removeEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<frmExitScreen*>(watched))
            ++count;
        return false;
    }
};

void closeWindow(QWidget* window, const QString& how)
{
    if (how == QLatin1String("close box"))
        QVERIFY(window->close());
    else
        QVERIFY(ProgramFixture::click(window, how));
}

} // namespace

class TestExitFlows : public QObject
{
    Q_OBJECT

private slots:
    void closingTheInputWindowShowsTheFarewell_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close box") << QStringLiteral("close box");
        QTest::newRow("File, Exit") << QStringLiteral("mnuExit");
    }

    void closingTheInputWindowShowsTheFarewell()
    {
        QFETCH(QString, how);
        ProgramFixture fixture;
        fixture.controller.StartProgram();

        closeWindow(fixture.loaded<frmMain>(), how);

        QVERIFY(!fixture.loaded<frmMain>());
        QVERIFY(fixture.loaded<frmExitScreen>() && fixture.loaded<frmExitScreen>()->isVisible());
    }

    void proceedingShowsTheResultWithoutFarewell()
    {
        ProgramFixture fixture;
        QVERIFY(fixture.askForReading(5, 2));

        QVERIFY(fixture.loaded<frmHalcyraResult>() && fixture.loaded<frmHalcyraResult>()->isVisible());
        QVERIFY(!fixture.loaded<frmMain>());
        QVERIFY(!fixture.loaded<frmExitScreen>());
    }

    void closingTheResultWindowShowsTheFarewell_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close box") << QStringLiteral("close box");
        QTest::newRow("File, Exit") << QStringLiteral("mnuExit");
    }

    void closingTheResultWindowShowsTheFarewell()
    {
        QFETCH(QString, how);
        ProgramFixture fixture;
        QVERIFY(fixture.askForReading(5, 2));

        closeWindow(fixture.loaded<frmHalcyraResult>(), how);

        QVERIFY(!fixture.loaded<frmHalcyraResult>());
        QVERIFY(!fixture.loaded<frmMain>());
        QVERIFY(fixture.loaded<frmExitScreen>()->isVisible());
    }

    void backKeepsTheFarewellHiddenUntilTheInputWindowCloses_data()
    {
        QTest::addColumn<QString>("back");
        QTest::newRow("Back button") << QStringLiteral("cmdBack");
        QTest::newRow("File, Back") << QStringLiteral("mnuBack");
    }

    void backKeepsTheFarewellHiddenUntilTheInputWindowCloses()
    {
        QFETCH(QString, back);
        ProgramFixture fixture;
        QVERIFY(fixture.askForReading(5, 2));

        QVERIFY(ProgramFixture::click(fixture.loaded<frmHalcyraResult>(), back));

        auto* input = fixture.loaded<frmMain>();
        QVERIFY(input && input->isVisible());
        QVERIFY(!fixture.loaded<frmHalcyraResult>());
        auto* farewell = fixture.loaded<frmExitScreen>();
        QVERIFY(farewell && !farewell->isVisible());

        QVERIFY(input->close());
        QCOMPARE(fixture.loaded<frmExitScreen>(), farewell);
        QVERIFY(farewell->isVisible());
    }

    // Switching between the reading windows loads the farewell without putting it on the screen even
    // for a moment, where it could flash up before it is hidden again.
    void switchingReadingWindowsNeverShowsTheFarewell_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Back button") << QStringLiteral("cmdBack");
        QTest::newRow("File, Back") << QStringLiteral("mnuBack");
        QTest::newRow("Open") << QStringLiteral("cmdOpen");
    }

    void switchingReadingWindowsNeverShowsTheFarewell()
    {
        QFETCH(QString, how);
        ProgramFixture fixture;
        const QTemporaryDir folder;
        const QString saved = folder.filePath(QStringLiteral("leo.hcy"));
        QVERIFY(!saveReading(saved, *findSign(QStringLiteral("Leo"))).has_value());
        const FarewellShows shows;

        if (how == QLatin1String("cmdOpen")) {
            QVERIFY(fixture.controller.StartProgram());
            fixture.desktop.chosenFiles.enqueue(saved);
            QVERIFY(ProgramFixture::click(fixture.loaded<frmMain>(), how));
        } else {
            QVERIFY(fixture.askForReading(5, 2));
            QVERIFY(ProgramFixture::click(fixture.loaded<frmHalcyraResult>(), how));
        }

        QVERIFY(fixture.loaded<frmExitScreen>());
        QCOMPARE(shows.count, 0);
    }

    void closingTheFarewellUnloadsEverything_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close box") << QStringLiteral("close box");
        QTest::newRow("Exit button") << QStringLiteral("cmdClose");
    }

    void closingTheFarewellUnloadsEverything()
    {
        QFETCH(QString, how);
        ProgramFixture fixture;
        QSignalSpy ended(&fixture.controller, &Controller::allClosed);
        QVERIFY(fixture.askForReading(5, 2));
        QVERIFY(ProgramFixture::click(fixture.loaded<frmHalcyraResult>(), QStringLiteral("cmdBack")));
        fixture.loaded<frmMain>()->close();

        closeWindow(fixture.loaded<frmExitScreen>(), how);

        QVERIFY(fixture.controller.openWindows().isEmpty());
        QCOMPARE(ended.count(), 1);
        ProgramFixture::processDeletes();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void theFarewellDrawsItsAppealOnce_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<int>("appeal");
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("just below 1/4") << 0.2499999 << 0;
        QTest::newRow("1/4") << 0.25 << 1;
        QTest::newRow("1/2") << 0.5 << 2;
        QTest::newRow("3/4") << 0.75 << 3;
        QTest::newRow("just below 1") << 0.9999999999 << 3;
    }

    void theFarewellDrawsItsAppealOnce()
    {
        QFETCH(double, draw);
        QFETCH(int, appeal);
        ProgramFixture fixture;
        // The start draws the promotion in front, the farewell its appeal once it is built.
        fixture.desktop.draws << 0.5 << draw << 0.5;
        fixture.controller.StartProgram();
        QCOMPARE(fixture.desktop.seedCount, 1);

        QVERIFY(fixture.loaded<frmMain>()->close());

        auto* farewell = fixture.loaded<frmExitScreen>();
        auto* Label2 = ProgramFixture::control<QLabel>(farewell, QStringLiteral("Label2"));
        QCOMPARE(fixture.desktop.seedCount, 2);
        QCOMPARE(Label2->text(), FarewellTexts::appeal(appeal));
        farewell->hide();
        farewell->show();
        QCOMPARE(Label2->text(), FarewellTexts::appeal(appeal));
        QCOMPARE(fixture.desktop.seedCount, 2);
        QCOMPARE(fixture.desktop.draws.size(), 1);
    }

    // What the user asks of the farewell reaches the desktop, with the farewell as the message's parent.
    void theFarewellsRequestsReachTheDesktop()
    {
        ProgramFixture fixture;
        fixture.controller.StartProgram();
        QVERIFY(fixture.loaded<frmMain>()->close());
        auto* farewell = fixture.loaded<frmExitScreen>();
        auto* email = ProgramFixture::control<QLineEdit>(farewell, QStringLiteral("txtEmail"));
        farewell->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(farewell));
        email->setFocus(Qt::TabFocusReason);

        QTest::keyClick(email, Qt::Key_Space);
        QVERIFY(ProgramFixture::click(farewell, QStringLiteral("lblGoToHome")));

        QCOMPARE(fixture.desktop.messages.size(), 1);
        QCOMPARE(fixture.desktop.messages[0].text, QStringLiteral("Email Address Cannot Contain Space"));
        QCOMPARE(fixture.desktop.messages[0].icon, Desktop::Icon::Critical);
        QCOMPARE(fixture.desktop.dialogParents, QList<QWidget*>{farewell});
        QCOMPARE(fixture.desktop.openedUrls, QList<QUrl>{webPageUrl(WebPage::SoftwareCatalogue)});
        QVERIFY(farewell->isVisible());
    }

    void unloadAllFormsLeavesNoWindow()
    {
        ProgramFixture fixture;
        QVERIFY(fixture.askForReading(5, 2));
        QVERIFY(ProgramFixture::click(fixture.loaded<frmHalcyraResult>(), QStringLiteral("cmdBack")));

        fixture.controller.UnloadAllForms();

        QVERIFY(fixture.controller.openWindows().isEmpty());
    }
};

QTEST_MAIN(TestExitFlows)
#include "tst_exitflows.moc"
