#include "platform/links.h"
#include "programfixture.h"
#include "windows/frmhalcyraresult.h"
#include "windows/frmmain.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

class TestLinks : public QObject
{
    Q_OBJECT

private slots:
    void everyPageHasItsAddress_data()
    {
        QTest::addColumn<WebPage>("page");
        QTest::addColumn<QString>("url");

        const QString main = QStringLiteral("http://") + mainSiteHost();
        const QString help = QStringLiteral("http://") + helpSiteHost();
        const QString product = QStringLiteral("http://") + productSiteHost();
        QTest::newRow("home") << WebPage::Home << main;
        QTest::newRow("catalogue") << WebPage::SoftwareCatalogue << main + QStringLiteral("/orvanesuite");
        QTest::newRow("online help") << WebPage::OnlineHelp << product + QStringLiteral("/halcyra-help.html");
        QTest::newRow("download") << WebPage::Download << product + QStringLiteral("/download-halcyra.html");
        QTest::newRow("donate") << WebPage::Donate << help + QStringLiteral("/donate.html");
        QTest::newRow("full brand") << WebPage::FullBrand << help + QStringLiteral("/fully-branded.html");
        QTest::newRow("co-brand") << WebPage::CoBrand << help + QStringLiteral("/co-brand.html");
    }

    void everyPageHasItsAddress()
    {
        QFETCH(WebPage, page);
        QFETCH(QString, url);
        QCOMPARE(webPageUrl(page).toString(), url);
    }

    void everyLinkOfTheReadingWindowsOpensItsPage_data()
    {
        QTest::addColumn<bool>("onResultWindow");
        QTest::addColumn<QString>("control");
        QTest::addColumn<WebPage>("page");

        QTest::newRow("input Label14") << false << QStringLiteral("Label14") << WebPage::Home;
        QTest::newRow("input Label3") << false << QStringLiteral("Label3") << WebPage::Home;
        QTest::newRow("input lblFullBrand") << false << QStringLiteral("lblFullBrand") << WebPage::FullBrand;
        QTest::newRow("input lblCobrand") << false << QStringLiteral("lblCobrand") << WebPage::CoBrand;
        QTest::newRow("result Label61") << true << QStringLiteral("Label61") << WebPage::Home;
        QTest::newRow("result lblCobrand") << true << QStringLiteral("lblCobrand") << WebPage::CoBrand;
        for (const bool onResult : {false, true}) {
            const char* window = onResult ? "result" : "input";
            QTest::addRow("%s mnuOnline", window)
                << onResult << QStringLiteral("mnuOnline") << WebPage::OnlineHelp;
            QTest::addRow("%s mnuVisit", window) << onResult << QStringLiteral("mnuVisit") << WebPage::Home;
            QTest::addRow("%s mnuUpdate", window)
                << onResult << QStringLiteral("mnuUpdate") << WebPage::Download;
            QTest::addRow("%s mnuDonate", window)
                << onResult << QStringLiteral("mnuDonate") << WebPage::Donate;
        }
    }

    void everyLinkOfTheReadingWindowsOpensItsPage()
    {
        QFETCH(bool, onResultWindow);
        QFETCH(QString, control);
        QFETCH(WebPage, page);
        ProgramFixture fixture;
        QWidget* window = fixture.readingWindow(onResultWindow);
        if (auto* label = ProgramFixture::control<QWidget>(window, control)) {
            // The promotional labels of the input window lie on top of each other; one shows.
            label->show();
            label->raise();
        }

        QVERIFY(ProgramFixture::click(window, control));

        QCOMPARE(fixture.desktop.openedUrls, QList<QUrl>{webPageUrl(page)});
        QVERIFY(window->isVisible());
        QCOMPARE(fixture.controller.openWindows(), QList<QWidget*>{window});
    }

    void donateActsFromTheMenuBarWithoutAMenu_data()
    {
        QTest::addColumn<bool>("onResultWindow");
        QTest::newRow("input") << false;
        QTest::newRow("result") << true;
    }

    void donateActsFromTheMenuBarWithoutAMenu()
    {
        QFETCH(bool, onResultWindow);
        ProgramFixture fixture;
        QMainWindow* window = fixture.readingWindow(onResultWindow);
        QAction* donate = window->menuBar()->actions().constLast();
        QCOMPARE(donate->objectName(), QStringLiteral("mnuDonate"));
        QCOMPARE(donate->text(), QStringLiteral("&Donate"));
        QVERIFY(!donate->menu());
    }
};

QTEST_MAIN(TestLinks)
#include "tst_links.moc"
