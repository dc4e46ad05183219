#include "app/updatereminder.h"
#include "fakedesktop.h"
#include "platform/links.h"
#include "readings/scrambler.h"

#include <QTest>

namespace {

const QString StoreKey = QStringLiteral("Settings/K|yh{pvu"); // "Duration", scrambled
const QString Question =
    QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?");

// The reminder on a fake desktop whose calendar and store the test moves.
struct Reminder
{
    FakeDesktop desktop;
    modHelp help{desktop};

    void storeDate(QDate date)
    {
        desktop.settings.insert(StoreKey, ScrambleText(desktop.shortDateText(date)));
    }
    QString storedText() const { return UnscrambleText(desktop.settings.value(StoreKey)); }
    QDate storedDate() { return desktop.dateFromShortText(storedText()); }

    // Starts on the given day and says whether the question came.
    bool startOn(QDate day)
    {
        desktop.todayDate = day;
        const qsizetype before = desktop.messages.size();
        RunUpdateReminder(desktop, help);
        return desktop.messages.size() > before;
    }
};

} // namespace

class TestUpdateReminder : public QObject
{
    Q_OBJECT

    const QDate today{2026, 12, 13};

private slots:
    void startUp_data()
    {
        QTest::addColumn<QString>("stored"); // the raw stored value; null when there is none
        QTest::addColumn<Desktop::Answer>("answer");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("storedAfter"); // unscrambled
        QTest::addColumn<bool>("opensDownloadPage");

        const auto daysAway = [this](int days) {
            return ScrambleText(today.addDays(days).toString(u"dd/MM/yyyy"));
        };
        const QString todayText = QStringLiteral("13/12/2026");
        const auto No = Desktop::Answer::No;
        const auto Yes = Desktop::Answer::Yes;

        QTest::newRow("first start") << QString() << No << true << false << todayText << false;
        QTest::newRow("unscrambles to empty")
            << QStringLiteral("\u0003") << No << true << false << todayText << false;
        QTest::newRow("14 days ago") << daysAway(-14) << No << true << false << QStringLiteral("29/11/2026")
                                     << false;
        QTest::newRow("15 days ago, No") << daysAway(-15) << No << true << true << todayText << false;
        QTest::newRow("15 days ago, Yes") << daysAway(-15) << Yes << true << true << todayText << true;
        QTest::newRow("14 days ahead")
            << daysAway(14) << No << true << false << QStringLiteral("27/12/2026") << false;
        QTest::newRow("15 days ahead") << daysAway(15) << Yes << true << true << todayText << true;
        QTest::newRow("across the turn of a year")
            << daysAway(-400) << No << true << true << todayText << false;
        QTest::newRow("not a date") << ScrambleText(QStringLiteral("last spring")) << Yes << true << false
                                    << QStringLiteral("last spring") << false;
        QTest::newRow("saving fails, so no page either")
            << daysAway(-15) << Yes << false << true << QStringLiteral("28/11/2026") << false;
    }

    void startUp()
    {
        QFETCH(QString, stored);
        QFETCH(Desktop::Answer, answer);
        QFETCH(bool, writable);
        QFETCH(bool, asks);
        QFETCH(QString, storedAfter);
        QFETCH(bool, opensDownloadPage);

        Reminder reminder;
        if (!stored.isNull())
            reminder.desktop.settings.insert(StoreKey, stored);
        reminder.desktop.answers.enqueue(answer);
        reminder.desktop.settingsWritable = writable;

        QCOMPARE(reminder.startOn(today), asks);

        if (asks) {
            const FakeDesktop::Message& message = reminder.desktop.messages.constFirst();
            QCOMPARE(message.text, Question);
            QCOMPARE(message.icon, Desktop::Icon::Information);
            QCOMPARE(message.buttons, Desktop::Buttons::YesNo);
        }
        QCOMPARE(reminder.storedText(), storedAfter);
        QCOMPARE(reminder.desktop.settings.keys(), QStringList{StoreKey});
        const QList<QUrl> expectedPages =
            opensDownloadPage ? QList{webPageUrl(WebPage::Download)} : QList<QUrl>{};
        QCOMPARE(reminder.desktop.openedUrls, expectedPages);
    }

    // The interval runs from the last question, not from the last start.
    void quietStartsDoNotMoveTheDate()
    {
        Reminder reminder;
        reminder.storeDate(today.addDays(-30));
        QVERIFY(reminder.startOn(today));
        QVERIFY(!reminder.startOn(today.addDays(10)));
        QVERIFY(!reminder.startOn(today.addDays(14)));
        QCOMPARE(reminder.storedDate(), today);
        QVERIFY(reminder.startOn(today.addDays(15)));
        QCOMPARE(reminder.storedDate(), today.addDays(15));
    }
};

QTEST_APPLESS_MAIN(TestUpdateReminder)
#include "tst_updatereminder.moc"
