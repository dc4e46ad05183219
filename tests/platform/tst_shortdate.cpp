#include "platform/shortdate.h"

#include <QTest>

class TestShortDate : public QObject
{
    Q_OBJECT

private slots:
    void readsBackAsTheSameDate_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");

        QTest::newRow("en_US") << QStringLiteral("en_US") << QDate(2026, 12, 13)
                               << QStringLiteral("12/13/2026");
        QTest::newRow("en_US, last day of a year")
            << QStringLiteral("en_US") << QDate(2026, 12, 31) << QStringLiteral("12/31/2026");
        QTest::newRow("en_US, first day of the next")
            << QStringLiteral("en_US") << QDate(2027, 1, 1) << QStringLiteral("1/1/2027");
        QTest::newRow("en_US, turn of the century")
            << QStringLiteral("en_US") << QDate(1999, 12, 31) << QStringLiteral("12/31/1999");
        QTest::newRow("de_DE") << QStringLiteral("de_DE") << QDate(2026, 12, 31)
                               << QStringLiteral("31.12.2026");
        QTest::newRow("de_DE, next year")
            << QStringLiteral("de_DE") << QDate(2027, 1, 1) << QStringLiteral("01.01.2027");
        QTest::newRow("en_GB") << QStringLiteral("en_GB") << QDate(2000, 1, 1)
                               << QStringLiteral("01/01/2000");
        QTest::newRow("C") << QStringLiteral("C") << QDate(2026, 12, 31) << QStringLiteral("31 Dec 2026");
        QTest::newRow("C, next year")
            << QStringLiteral("C") << QDate(2027, 1, 1) << QStringLiteral("1 Jan 2027");
        // Texts beyond the single-byte code page would not survive being kept: ISO 8601 instead.
        QTest::newRow("bg_BG, Cyrillic year mark")
            << QStringLiteral("bg_BG") << QDate(2026, 12, 13) << QStringLiteral("2026-12-13");
        QTest::newRow("ar_EG, own digits")
            << QStringLiteral("ar_EG") << QDate(2027, 1, 1) << QStringLiteral("2027-01-01");
    }

    void readsBackAsTheSameDate()
    {
        QFETCH(QString, locale);
        QFETCH(QDate, date);
        QFETCH(QString, text);

        const QLocale system(locale);
        QCOMPARE(shortDateText(date, system), text);
        QCOMPARE(dateFromShortText(text, system), date);
    }

    void aTextThatIsNoDateReadsAsInvalid_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");

        QTest::newRow("empty") << QStringLiteral("en_GB") << QString();
        QTest::newRow("words") << QStringLiteral("en_GB") << QStringLiteral("last spring");
        QTest::newRow("month 13") << QStringLiteral("en_GB") << QStringLiteral("13/13/2026");
        QTest::newRow("ISO 8601, 30 February") << QStringLiteral("en_GB") << QStringLiteral("2026-02-30");
        // The forms take a signed year. Locales that keep ISO 8601 could not keep a year before 1, so no
        // locale reads one.
        QTest::newRow("de_DE, year before 1") << QStringLiteral("de_DE") << QStringLiteral("13.12.-2026");
        QTest::newRow("C, year before 1") << QStringLiteral("C") << QStringLiteral("31 Dec -0001");
        QTest::newRow("bg_BG, year before 1")
            << QStringLiteral("bg_BG") << QStringLiteral("13.12.-2026 \u0433.");
        QTest::newRow("ar_EG, year before 1")
            << QStringLiteral("ar_EG")
            << QStringLiteral("\u0661\u200f/\u0662\u200f/-\u0662\u0660\u0662\u0666");
    }

    void aTextThatIsNoDateReadsAsInvalid()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);

        QVERIFY(!dateFromShortText(text, QLocale(locale)).isValid());
    }
};

QTEST_APPLESS_MAIN(TestShortDate)
#include "tst_shortdate.moc"
