#include "programfixture.h"
#include "windows/frmhalcyraresult.h"

#include <QTabBar>
#include <QTest>

namespace {

struct ResultWindow
{
    frmHalcyraResult* window;
    QTabBar* TS;
    QWidget* fraDesign;
    QWidget* fraSunSign;

    explicit ResultWindow(frmHalcyraResult* result)
        : window(result)
        , TS(ProgramFixture::control<QTabBar>(result, QStringLiteral("TS")))
        , fraDesign(ProgramFixture::control<QWidget>(result, QStringLiteral("fraDesign")))
        , fraSunSign(ProgramFixture::control<QWidget>(result, QStringLiteral("fraSunSign")))
    {
        window->show();
    }

    void clickTab(int index) { QTest::mouseClick(TS, Qt::LeftButton, {}, TS->tabRect(index).center()); }

    // The page the user sees: exactly one of the two.
    QString visiblePage() const
    {
        if (fraDesign->isVisible() == fraSunSign->isVisible())
            return QStringLiteral("both or neither");
        return fraDesign->isVisible() ? QStringLiteral("design") : QStringLiteral("sun sign");
    }
};

} // namespace

class TestResultWindow : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTheDesignPage()
    {
        ProgramFixture fixture;
        ResultWindow result(fixture.program.forms().form<frmHalcyraResult>());

        QCOMPARE(result.TS->count(), 2);
        QCOMPARE(result.TS->tabText(0), QStringLiteral("Halcyra Details"));
        QCOMPARE(result.TS->tabText(1), QStringLiteral("Sun Sign Details"));
        QCOMPARE(result.TS->currentIndex(), 0);
        QCOMPARE(result.visiblePage(), QStringLiteral("design"));
        QCOMPARE(result.window->focusWidget(), result.TS);
    }

    void tabsSwitchThePages_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("page");

        QTest::newRow("tab 2") << QList<int>{1} << QStringLiteral("sun sign");
        QTest::newRow("tab 2, then tab 1") << QList<int>{1, 0} << QStringLiteral("design");
        QTest::newRow("tab 1 again") << QList<int>{0} << QStringLiteral("design");
        QTest::newRow("tab 2 again") << QList<int>{1, 1} << QStringLiteral("sun sign");
    }

    void tabsSwitchThePages()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, page);
        ProgramFixture fixture;
        ResultWindow result(fixture.program.forms().form<frmHalcyraResult>());

        for (const int tab : clicks)
            result.clickTab(tab);

        QCOMPARE(result.visiblePage(), page);
    }

    void aNewWindowForgetsThePageOfTheLastOne()
    {
        ProgramFixture fixture;
        ResultWindow first(fixture.program.forms().form<frmHalcyraResult>());
        first.clickTab(1);
        fixture.program.forms().unload(first.window);

        ResultWindow second(fixture.program.forms().form<frmHalcyraResult>());

        QVERIFY(second.window != first.window);
        QCOMPARE(second.TS->currentIndex(), 0);
        QCOMPARE(second.visiblePage(), QStringLiteral("design"));
    }
};

QTEST_MAIN(TestResultWindow)
#include "tst_frmhalcyraresult.moc"
