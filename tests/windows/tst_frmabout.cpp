#include "platform/links.h"
#include "windowfixture.h"
#include "windows/frmabout.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void itsLinksKeepItOpen_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<WebPage>("page");
        QTest::newRow("home page") << QStringLiteral("lblHomePage") << WebPage::Home;
        QTest::newRow("more details") << QStringLiteral("lblCobrand") << WebPage::FullBrand;
    }

    void itsLinksKeepItOpen()
    {
        QFETCH(QString, link);
        QFETCH(WebPage, page);
        WindowFixture fixture;
        auto* about = fixture.show<frmAbout>();
        QVERIFY(about);
        QSignalSpy finished(about, &QDialog::finished);
        QSignalSpy asked(about, &frmAbout::linkActivated);

        WindowFixture::userClick(about, WindowFixture::control<QWidget>(about, link));

        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked[0][0].value<WebPage>(), page);
        // The program unloads the window once it has finished.
        QCOMPARE(finished.count(), 0);
        QVERIFY(about->isVisible());
        QCOMPARE(QGuiApplication::modalWindow(), about->windowHandle());
    }
};

QTEST_MAIN(TestAbout)
#include "tst_frmabout.moc"
