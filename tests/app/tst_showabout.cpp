#include "platform/links.h"
#include "programfixture.h"
#include "windows/frmabout.h"
#include "windows/frmhalcyraresult.h"
#include "windows/frmmain.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QTest>
#include <QWindow>

namespace {

// Opens the about window from the Help menu of the input window or of the result window.
QMainWindow* openAbout(ProgramFixture& fixture, bool fromResultWindow)
{
    QMainWindow* opener = fixture.readingWindow(fromResultWindow);
    if (!QTest::qWaitForWindowExposed(opener) || !ProgramFixture::click(opener, QStringLiteral("mnuAbout")))
        return nullptr;
    return opener;
}

} // namespace

// The about window as the program opens it over the window that asks for it, and what its closing leaves.
class TestShowAbout : public QObject
{
    Q_OBJECT

private slots:
    void blocksTheWindowThatOpenedIt_data()
    {
        QTest::addColumn<bool>("fromResultWindow");
        QTest::addColumn<QString>("openerLink");
        QTest::newRow("input window") << false << QStringLiteral("Label3");
        QTest::newRow("result window") << true << QStringLiteral("Label61");
    }

    void blocksTheWindowThatOpenedIt()
    {
        QFETCH(bool, fromResultWindow);
        QFETCH(QString, openerLink);
        ProgramFixture fixture;
        QMainWindow* opener = openAbout(fixture, fromResultWindow);
        QVERIFY(opener);
        auto* link = ProgramFixture::control<QWidget>(opener, openerLink);
        auto* about = fixture.loaded<frmAbout>();
        QVERIFY(about && about->isVisible());
        // Kept over its opener, which also keeps it out of the taskbar.
        QCOMPARE(about->windowHandle()->transientParent(), opener->windowHandle());

        ProgramFixture::userClick(opener, link);
        QVERIFY(fixture.desktop.openedUrls.isEmpty());

        QVERIFY(ProgramFixture::click(about, QStringLiteral("cmdOK")));
        QVERIFY(!fixture.loaded<frmAbout>());
        ProgramFixture::userClick(opener, link);
        QCOMPARE(fixture.desktop.openedUrls, QList<QUrl>{webPageUrl(WebPage::Home)});
    }

    void enterAndEscapeCloseIt_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    void enterAndEscapeCloseIt()
    {
        QFETCH(int, key);
        ProgramFixture fixture;
        QVERIFY(openAbout(fixture, false));
        auto* about = fixture.loaded<frmAbout>();
        QCOMPARE(about->focusWidget()->objectName(), QStringLiteral("cmdOK"));

        QTest::keyClick(about->focusWidget(), Qt::Key(key));

        QVERIFY(!fixture.loaded<frmAbout>());
        QVERIFY(!QGuiApplication::modalWindow());
        QVERIFY(fixture.loaded<frmMain>()->isVisible());
    }

    // The about window belongs to its opener, so the program's end, or its opener's, takes it along once.
    void itGoesWithTheProgramsEnd_data()
    {
        QTest::addColumn<bool>("unloadAll");
        QTest::newRow("every window unloaded") << true;
        QTest::newRow("program object gone") << false;
    }

    void itGoesWithTheProgramsEnd()
    {
        QFETCH(bool, unloadAll);
        {
            ProgramFixture fixture;
            QVERIFY(openAbout(fixture, false));
            QCOMPARE(fixture.controller.openWindows().size(), 2);
            if (unloadAll) {
                fixture.controller.UnloadAllForms();
                QVERIFY(fixture.controller.openWindows().isEmpty());
            }
        }
        ProgramFixture::processDeletes();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }
};

QTEST_MAIN(TestShowAbout)
#include "tst_showabout.moc"
