#include "signs/inputcheck.h"

#include <QTest>

namespace {

const QString NameMessage = QStringLiteral("Please Enter Your Name");
const QString FebruaryMessage = QStringLiteral("Please Enter Correct Date Or Month!");
const QString ThirtyDayMessage = QStringLiteral("Please Enter Correct Date Or Month !");

constexpr int January = 0, February = 1, March = 2, April = 3, June = 5, September = 8, November = 10,
              December = 11;

} // namespace

class TestInputCheck : public QObject
{
    Q_OBJECT

private slots:
    void check_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("message"); // empty when the entries pass
        QTest::addColumn<bool>("critical");

        const QString name = QStringLiteral("Ada");
        QTest::newRow("empty name") << QString() << 1 << January << 1900 << NameMessage << true;
        QTest::newRow("empty name comes before a bad date")
            << QString() << 31 << February << 1901 << NameMessage << true;
        QTest::newRow("spaces are a name")
            << QStringLiteral("   ") << 1 << January << 1900 << QString() << false;

        // Gregorian leap years: a century is one only when divisible by 400.
        QTest::newRow("29 February 1900") << name << 29 << February << 1900 << FebruaryMessage << false;
        QTest::newRow("29 February 2100") << name << 29 << February << 2100 << FebruaryMessage << false;
        QTest::newRow("28 February 1900") << name << 28 << February << 1900 << QString() << false;
        QTest::newRow("29 February 2000") << name << 29 << February << 2000 << QString() << false;
        QTest::newRow("29 February 1904") << name << 29 << February << 1904 << QString() << false;
        QTest::newRow("29 February 1901") << name << 29 << February << 1901 << FebruaryMessage << false;
        QTest::newRow("28 February 1901") << name << 28 << February << 1901 << QString() << false;
        for (const int year : {1904, 1990}) {
            QTest::addRow("30 February %d", year)
                << name << 30 << February << year << FebruaryMessage << false;
            QTest::addRow("31 February %d", year)
                << name << 31 << February << year << FebruaryMessage << false;
        }

        for (const int month : {April, June, September, November}) {
            QTest::addRow("31 of month %d", month + 1)
                << name << 31 << month << 1990 << ThirtyDayMessage << false;
            QTest::addRow("30 of month %d", month + 1) << name << 30 << month << 1990 << QString() << false;
        }
        for (const int month : {January, March, December})
            QTest::addRow("31 of month %d", month + 1) << name << 31 << month << 1990 << QString() << false;
    }

    void check()
    {
        QFETCH(QString, name);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QString, message);
        QFETCH(bool, critical);

        const auto rejection = checkReadingInput(name, day - 1, month, year);

        if (message.isEmpty()) {
            QVERIFY(!rejection);
            return;
        }
        QVERIFY(rejection);
        QCOMPARE(rejection->message, message);
        QCOMPARE(rejection->icon, critical ? Desktop::Icon::Critical : Desktop::Icon::Information);
        QCOMPARE(rejection->nameMissing, message == NameMessage);
    }
};

QTEST_MAIN(TestInputCheck)
#include "tst_inputcheck.moc"
