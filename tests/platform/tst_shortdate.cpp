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

    void aTextThatIsNoDateReadsAsInvalid()
    {
        for (const char* text : {"", "last spring", "13/13/2026", "2026-02-30"})
            QVERIFY2(
                !dateFromShortText(QString::fromLatin1(text), QLocale(QStringLiteral("en_GB"))).isValid(),
                text);
    }
};

QTEST_APPLESS_MAIN(TestShortDate)
#include "tst_shortdate.moc"
