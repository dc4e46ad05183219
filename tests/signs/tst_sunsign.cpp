#include "signs/sunsign.h"

#include <QTest>

class TestSunSign : public QObject
{
    Q_OBJECT

private slots:
    void signOfDayAndMonth_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("sign");

        // The last day before each month's threshold and the threshold itself.
        const struct
        {
            const char* month;
            int threshold;
            const char* before;
            const char* from;
        } boundaries[] = {
            {"January", 20, "Capricorn", "Aquarius"},
            {"February", 19, "Aquarius", "Pisces"},
            {"March", 21, "Pisces", "Aries"},
            {"April", 21, "Aries", "Taurus"},
            {"May", 21, "Taurus", "Gemini"},
            {"June", 21, "Gemini", "Cancer"},
            {"July", 21, "Cancer", "Leo"},
            {"August", 21, "Leo", "Virgo"},
            {"September", 21, "Virgo", "Libra"},
            {"October", 21, "Libra", "Scorpio"},
            {"November", 21, "Scorpio", "Sagittarius"},
            {"December", 21, "Sagittarius", "Capricorn"},
        };
        for (const auto& row : boundaries) {
            QTest::addRow("%d %s", row.threshold - 1, row.month)
                << row.threshold - 1 << QString::fromLatin1(row.month) << QString::fromLatin1(row.before);
            QTest::addRow("%d %s", row.threshold, row.month)
                << row.threshold << QString::fromLatin1(row.month) << QString::fromLatin1(row.from);
        }
        QTest::newRow("1 January") << 1 << QStringLiteral("January") << QStringLiteral("Capricorn");
        QTest::newRow("31 December") << 31 << QStringLiteral("December") << QStringLiteral("Capricorn");
        QTest::newRow("22 July") << 22 << QStringLiteral("July") << QStringLiteral("Leo");
        QTest::newRow("31 February, by the threshold alone")
            << 31 << QStringLiteral("February") << QStringLiteral("Pisces");
        QTest::newRow("day 0") << 0 << QStringLiteral("May") << QStringLiteral("Taurus");
        QTest::newRow("day 32") << 32 << QStringLiteral("May") << QStringLiteral("Gemini");
    }

    void signOfDayAndMonth()
    {
        QFETCH(int, day);
        QFETCH(QString, month);
        QFETCH(QString, sign);
        QCOMPARE(DetermineSunSign(static_cast<qint16>(day), month), std::optional<QString>(sign));
    }

    void unknownMonthGivesNoSign_data()
    {
        QTest::addColumn<QString>("month");
        QTest::newRow("lower case") << QStringLiteral("january");
        QTest::newRow("abbreviated") << QStringLiteral("Jan");
        QTest::newRow("empty") << QString();
        QTest::newRow("trailing space") << QStringLiteral("March ");
        QTest::newRow("another language") << QStringLiteral("Februar");
    }

    void unknownMonthGivesNoSign()
    {
        QFETCH(QString, month);
        QCOMPARE(DetermineSunSign(10, month), std::nullopt);
    }
};

QTEST_MAIN(TestSunSign)
#include "tst_sunsign.moc"
