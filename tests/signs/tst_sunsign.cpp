#include "signs/sunsign.h"
#include "timezone.h"

#include <QTest>

namespace {

QDateTime utc(const char* iso)
{
    return QDateTime::fromString(QLatin1String(iso), Qt::ISODate);
}

const Sign* sign(const char* name)
{
    return findSign(QString::fromLatin1(name));
}

const Sign* signBefore(const Sign* sign)
{
    return &signs()[(sign->index + SignCount - 1) % SignCount];
}

} // namespace

class TestSunSign : public QObject
{
    Q_OBJECT

private slots:
    void ingressMatchesThePublishedMoment_data()
    {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QDateTime>("published");

        const auto add = [](const char* entered, const char* published) {
            QTest::addRow("%s %s", entered, published)
                << QString::fromLatin1(entered)
                << QDateTime::fromString(QLatin1String(published), Qt::ISODate);
        };
        // Equinoxes and solstices. worldspaceflight.com, "Equinoxes and Solstices, Dates and Times (UTC),
        // 1901-2050", to the second.
        add("Aries", "1901-03-21T07:23:53Z");
        add("Cancer", "1901-06-22T03:27:59Z");
        add("Libra", "1901-09-23T18:08:51Z");
        add("Capricorn", "1901-12-22T12:36:57Z");
        add("Aries", "1920-03-20T21:59:11Z");
        add("Cancer", "1920-06-21T17:40:21Z");
        add("Libra", "1920-09-23T08:28:34Z");
        add("Capricorn", "1920-12-22T03:17:20Z");
        // Wikipedia, "Equinox", table of UTC dates and times of solstices and equinoxes (from the US Naval
        // Observatory), to the second.
        add("Aries", "2010-03-20T17:32:13Z");
        add("Cancer", "2010-06-21T11:28:25Z");
        add("Libra", "2010-09-23T03:09:02Z");
        add("Capricorn", "2010-12-21T23:38:28Z");
        add("Aries", "2030-03-20T13:51:58Z");
        add("Cancer", "2030-06-21T07:31:11Z");
        add("Libra", "2030-09-22T23:26:46Z");
        add("Capricorn", "2030-12-21T20:09:30Z");
        // F. Espenak, NASA, "Solstices and Equinoxes: 2051 to 2100" (astropixels.com), to the minute.
        add("Aries", "2096-03-19T14:03Z");
        add("Cancer", "2096-06-20T06:31Z");
        add("Libra", "2096-09-21T22:55Z");
        add("Capricorn", "2096-12-20T20:46Z");
        add("Aries", "2100-03-20T13:04Z");
        add("Cancer", "2100-06-21T05:32Z");
        add("Libra", "2100-09-22T22:00Z");
        add("Capricorn", "2100-12-21T19:51Z");

        // The other signs: the Chinese solar terms at 30-degree steps of the Sun's longitude. Hong Kong
        // Observatory, "Date and Time information of the 24 Solar Terms in 2013" (from HM Nautical Almanac
        // Office and US Naval Observatory data), given in Hong Kong Time and here in UTC.
        add("Aquarius", "2013-01-19T21:52Z");
        add("Pisces", "2013-02-18T12:02Z");
        add("Taurus", "2013-04-19T22:03Z");
        add("Gemini", "2013-05-20T21:09Z");
        add("Leo", "2013-07-22T15:56Z");
        add("Virgo", "2013-08-22T23:02Z");
        add("Scorpio", "2013-10-23T06:10Z");
        add("Sagittarius", "2013-11-22T03:48Z");
        // National Astronomical Observatory of Japan, Rekiyoko, in UT (as the Japanese Wikipedia articles
        // on the solar terms tabulate them).
        add("Pisces", "1966-02-19T02:38Z");
        add("Taurus", "1980-04-19T22:23Z");
        add("Leo", "1968-07-22T19:07Z");
        // JPL Horizons, in the English Wikipedia articles on the solar terms, seconds cut off.
        add("Aquarius", "2009-01-19T22:40:30Z");
        add("Gemini", "2008-05-20T16:00:30Z");
        add("Virgo", "2010-08-23T05:26:30Z");
        add("Scorpio", "2008-10-23T01:08:30Z");
        add("Sagittarius", "2008-11-21T22:44:30Z");
    }

    void ingressMatchesThePublishedMoment()
    {
        QFETCH(QString, entered);
        QFETCH(QDateTime, published);

        const auto ingress = ingressBetween(published.addDays(-1), published.addDays(1));

        QVERIFY(ingress);
        QCOMPARE(ingress->to, findSign(entered));
        QCOMPARE(ingress->from, signBefore(ingress->to));
        QCOMPARE(ingress->moment.timeSpec(), Qt::UTC);
        const qint64 error = published.secsTo(ingress->moment);
        QVERIFY2(std::abs(error) <= 60, qPrintable(QStringLiteral("%1 s off").arg(error)));
    }

    void cuspWindowRunsFromTheDateAtUtcPlus14ToItsEndAtUtcMinus12_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");

        QTest::newRow("23 October 1990")
            << QDate(1990, 10, 23) << utc("1990-10-22T10:00:00Z") << utc("1990-10-24T12:00:00Z");
        QTest::newRow("1 January 2000")
            << QDate(2000, 1, 1) << utc("1999-12-31T10:00:00Z") << utc("2000-01-02T12:00:00Z");
        QTest::newRow("28 February 1900, no leap day after it")
            << QDate(1900, 2, 28) << utc("1900-02-27T10:00:00Z") << utc("1900-03-01T12:00:00Z");
    }

    void cuspWindowRunsFromTheDateAtUtcPlus14ToItsEndAtUtcMinus12()
    {
        QFETCH(QDate, date);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);

        const CuspWindow window = cuspWindow(date);

        QCOMPARE(window.start, start);
        QCOMPARE(window.end, end);
    }

    // Real sign changes a minute or two inside and outside a date's window, each seen from the time zone
    // whose noon lies farthest from that edge.
    void cuspAtTheWindowsEdges_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("entered"); // empty: not on the cusp

        // Cancer to Leo on 22 July 2012 at 10:00:52 UTC.
        QTest::newRow("52 s after the start")
            << QByteArray("XST12") << QDate(2012, 7, 23) << QStringLiteral("Leo") << QStringLiteral("Leo");
        // Virgo to Libra on 23 September 1974 at 09:58:24 UTC.
        QTest::newRow("96 s before the start")
            << QByteArray("XST12") << QDate(1974, 9, 24) << QStringLiteral("Libra") << QString();
        // Taurus to Gemini on 21 May 1908 at 11:58:06 UTC.
        QTest::newRow("114 s before the end") << QByteArray("XST-14") << QDate(1908, 5, 20)
                                              << QStringLiteral("Taurus") << QStringLiteral("Gemini");
        // Virgo to Libra on 23 September 1933 at 12:01:05 UTC.
        QTest::newRow("65 s after the end")
            << QByteArray("XST-14") << QDate(1933, 9, 22) << QStringLiteral("Virgo") << QString();
    }

    void cuspAtTheWindowsEdges()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, date);
        QFETCH(QString, sign);
        QFETCH(QString, entered);
        useTimeZone(zone);

        const SunSignOfDay day = DetermineSunSign(date.day(), date.month(), date.year());

        QCOMPARE(day.sign, findSign(sign));
        QCOMPARE(day.cusp.has_value(), !entered.isEmpty());
        if (day.cusp) {
            QCOMPARE(day.cusp->to, findSign(entered));
            const CuspWindow window = cuspWindow(date);
            QVERIFY(window.start <= day.cusp->moment && day.cusp->moment <= window.end);
        }
    }

    void ingressBetweenCountsAChangeASecondInsideItsSpanOnly()
    {
        const QDateTime moment =
            ingressBetween(utc("1990-10-23T00:00:00Z"), utc("1990-10-24T00:00:00Z"))->moment;

        QVERIFY(ingressBetween(moment.addSecs(-1), moment.addDays(1)));
        QVERIFY(ingressBetween(moment.addDays(-1), moment.addSecs(1)));
        QVERIFY(!ingressBetween(moment.addSecs(1), moment.addDays(1)));
        QVERIFY(!ingressBetween(moment.addDays(-1), moment.addSecs(-1)));
    }

    // The Sun entered Scorpio on 23 October 1990 at 16:14 UTC.
    void noonInTheComputersTimeZoneDecidesTheSign_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("sign");

        QTest::newRow("UTC+14, noon at 22:00 UTC the day before")
            << QByteArray("XST-14") << QStringLiteral("Libra");
        QTest::newRow("UTC") << QByteArray("UTC0") << QStringLiteral("Libra");
        // US Eastern time kept summer time until 28 October 1990: noon was 16:00 UTC, not 17:00.
        QTest::newRow("US Eastern summer time")
            << QByteArray("EST5EDT,M4.1.0,M10.5.0") << QStringLiteral("Libra");
        QTest::newRow("UTC-5") << QByteArray("XST5") << QStringLiteral("Scorpio");
        QTest::newRow("UTC-12, noon at 00:00 UTC the day after")
            << QByteArray("XST12") << QStringLiteral("Scorpio");
    }

    void noonInTheComputersTimeZoneDecidesTheSign()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, sign);
        useTimeZone(zone);

        const SunSignOfDay day = DetermineSunSign(23, 10, 1990);

        QCOMPARE(day.sign, findSign(sign));
        QVERIFY(day.cusp);
        QCOMPARE(day.cusp->from, ::sign("Libra"));
        QCOMPARE(day.cusp->to, ::sign("Scorpio"));
        QVERIFY(std::abs(day.cusp->moment.secsTo(utc("1990-10-23T16:14:00Z"))) <= 60);
        QCOMPARE(otherSignOfCusp(day),
                 findSign(sign) == ::sign("Libra") ? ::sign("Scorpio") : ::sign("Libra"));
    }

    void signOfTheDate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<bool>("cusp");

        QTest::newRow("5 February 1990") << QDate(1990, 2, 5) << QStringLiteral("Aquarius") << false;
        // A fixed threshold of the 21st put these in Scorpio; the Sun entered it on the 23rd.
        QTest::newRow("21 October 1990") << QDate(1990, 10, 21) << QStringLiteral("Libra") << false;
        QTest::newRow("22 October 1990") << QDate(1990, 10, 22) << QStringLiteral("Libra") << false;
        QTest::newRow("24 October 1990, the cusp seen from the east")
            << QDate(1990, 10, 24) << QStringLiteral("Scorpio") << true;
        QTest::newRow("29 February 2000") << QDate(2000, 2, 29) << QStringLiteral("Pisces") << false;
        // The same computation holds for every year a date may be given in.
        QTest::newRow("1 January of the year 1") << QDate(1, 1, 1) << QStringLiteral("Capricorn") << false;
        QTest::newRow("31 December 9999") << QDate(9999, 12, 31) << QStringLiteral("Capricorn") << false;
    }

    void signOfTheDate()
    {
        QFETCH(QDate, date);
        QFETCH(QString, sign);
        QFETCH(bool, cusp);
        useTimeZone("UTC0");

        const SunSignOfDay day = DetermineSunSign(date.day(), date.month(), date.year());

        QCOMPARE(day.sign, findSign(sign));
        QCOMPARE(day.cusp.has_value(), cusp);
        QCOMPARE(otherSignOfCusp(day) != nullptr, cusp);
    }
};

QTEST_MAIN(TestSunSign)
#include "tst_sunsign.moc"
