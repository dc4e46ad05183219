#include "readings/scrambler.h"

#include <QTest>

class TestScrambler : public QObject
{
    Q_OBJECT

private slots:
    // The scrambled forms are written literally: saved readings and settings depend on them, so a
    // changed offset must turn this red.
    void scrambleAndUnscramble_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("scrambled");
        QTest::addColumn<QString>("unscrambled");

        const QList<std::pair<const char*, const char*>> signs = {
            {"Aries", "Hyplz"},         {"Taurus", "[h|y|z"},     {"Gemini", "Nltpup"},
            {"Cancer", "Jhujly"},       {"Leo", "Slv"},           {"Virgo", "]pynv"},
            {"Libra", "Spiyh"},         {"Scorpio", "Zjvywpv"},   {"Sagittarius", "Zhnp{{hyp|z"},
            {"Capricorn", "Jhwypjvyu"}, {"Aquarius", "Hx|hyp|z"}, {"Pisces", "Wpzjlz"},
        };
        for (const auto& [name, scrambled] : signs)
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(scrambled)
                                << QString::fromLatin1(name);

        QTest::newRow("short date") << QStringLiteral("12/13/2026") << QStringLiteral("8968:6979=")
                                    << QStringLiteral("12/13/2026");
        QTest::newRow("settings key")
            << QStringLiteral("Duration") << QStringLiteral("K|yh{pvu") << QStringLiteral("Duration");
        QTest::newRow("empty") << QString() << QString() << QString();
        QTest::newRow("last code too high to shift")
            << QStringLiteral("Leo\u00FF") << QStringLiteral("Slv") << QStringLiteral("Leo");
        QTest::newRow("beyond the code page counts as ?")
            << QStringLiteral("Le\u20AC") << QStringLiteral("SlF") << QStringLiteral("Le?");
        QTest::newRow("longest text") << QString(32767, QLatin1Char('a')) << QString(32767, QLatin1Char('h'))
                                      << QString(32767, QLatin1Char('a'));
        QTest::newRow("over-long text") << QString(32768, QLatin1Char('a')) << QString() << QString();
    }

    void scrambleAndUnscramble()
    {
        QFETCH(QString, plain);
        QFETCH(QString, scrambled);
        QFETCH(QString, unscrambled);

        QCOMPARE(ScrambleText(plain), scrambled);
        QCOMPARE(UnscrambleText(ScrambleText(plain)), unscrambled);
    }

    void unscramblingLeavesOutCodesBelowTheOffset()
    {
        QCOMPARE(UnscrambleText(QStringLiteral("S\u0003lv")), QStringLiteral("Leo"));
    }
};

QTEST_APPLESS_MAIN(TestScrambler)
#include "tst_scrambler.moc"
