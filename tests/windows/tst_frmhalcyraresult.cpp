#include "signs/signcatalogue.h"
#include "windowfixture.h"
#include "windows/frmhalcyraresult.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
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
        , TS(WindowFixture::control<QTabBar>(result, QStringLiteral("TS")))
        , fraDesign(WindowFixture::control<QWidget>(result, QStringLiteral("fraDesign")))
        , fraSunSign(WindowFixture::control<QWidget>(result, QStringLiteral("fraSunSign")))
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
        WindowFixture fixture;
        ResultWindow result(fixture.load<frmHalcyraResult>());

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
        WindowFixture fixture;
        ResultWindow result(fixture.load<frmHalcyraResult>());

        for (const int tab : clicks)
            result.clickTab(tab);

        QCOMPARE(result.visiblePage(), page);
    }

    void aNewWindowForgetsThePageOfTheLastOne()
    {
        WindowFixture fixture;
        ResultWindow first(fixture.load<frmHalcyraResult>());
        first.clickTab(1);
        first.window->close();

        ResultWindow second(fixture.load<frmHalcyraResult>());

        QVERIFY(second.window != first.window);
        QCOMPARE(second.TS->currentIndex(), 0);
        QCOMPARE(second.visiblePage(), QStringLiteral("design"));
    }

    // A paragraph is shown from its start, with the caret there for a screen reader, even when the
    // window held another reading that had been scrolled down.
    void traitsShowTheirBeginning_data()
    {
        QTest::addColumn<QStringList>("signs");
        QTest::newRow("one reading") << QStringList{QStringLiteral("Leo")};
        QTest::newRow("a second reading") << QStringList{QStringLiteral("Aries"), QStringLiteral("Leo")};
    }

    void traitsShowTheirBeginning()
    {
        QFETCH(QStringList, signs);
        WindowFixture fixture;
        auto* window = fixture.load<frmHalcyraResult>();
        for (const QString& sign : signs) {
            fixture.writeReading(*window, sign);
            ResultWindow result(window);
            result.clickTab(1);
            for (int index : {0, 1}) {
                auto* box = WindowFixture::control<QPlainTextEdit>(
                    result.window, QStringLiteral("txtTraits(%1)").arg(index));
                QCOMPARE(box->verticalScrollBar()->value(), 0);
                QCOMPARE(box->textCursor().position(), 0);
                QVERIFY(box->verticalScrollBar()->maximum() > 0);
                // Where the user leaves it for the next reading.
                box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
                box->moveCursor(QTextCursor::End);
            }
        }
    }

    // Every reading stays inside its window, and so does the sample a window shows before one: each
    // label is large enough for its text, a wrapping value fits its lines into its fixed height, and no
    // caption, value or picture runs past the edge of its page.
    void everyReadingFitsItsPages_data()
    {
        QTest::addColumn<QString>("sign");
        QTest::newRow("no reading") << QString();
        for (const Sign& catalogued : signs())
            QTest::newRow(catalogued.name) << catalogued.englishName();
    }

    void everyReadingFitsItsPages()
    {
        QFETCH(QString, sign);
        WindowFixture fixture;
        auto* window = fixture.load<frmHalcyraResult>();
        if (!sign.isEmpty())
            fixture.writeReading(*window, sign);
        ResultWindow result(window);

        for (const QWidget* page : {result.fraDesign, result.fraSunSign}) {
            const QList<QLabel*> labels = page->findChildren<QLabel*>();
            QVERIFY(labels.size() > 5);
            for (const QLabel* label : labels) {
                const char* name = qPrintable(label->objectName());
                QVERIFY2(page->rect().contains(label->geometry()), name);
                if (label->wordWrap()) {
                    QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name);
                } else {
                    QVERIFY2(label->width() >= label->sizeHint().width(), name);
                    QVERIFY2(label->height() >= label->sizeHint().height(), name);
                }
            }
        }
    }
};

QTEST_MAIN(TestResultWindow)
#include "tst_frmhalcyraresult.moc"
