#include "signs/cuspnote.h"
#include "timezone.h"

#include <QTest>
#include <QTranslator>

namespace {

const Sign* sign(const char* name)
{
    return findSign(QString::fromLatin1(name));
}

// The Sun entered Scorpio on 23 October 1990 at 16:13:57 UTC.
const Ingress Scorpio1990{sign("Libra"), sign("Scorpio"),
                          QDateTime::fromString(QStringLiteral("1990-10-23T16:13:57Z"), Qt::ISODate)};

} // namespace

Q_DECLARE_METATYPE(Ingress)

class TestCuspNote : public QObject
{
    Q_OBJECT

    const QLocale startingLocale;

private slots:
    void cleanup()
    {
        qDeleteAll(findChildren<QTranslator*>());
        QLocale::setDefault(startingLocale);
    }

    // The date and the times in the words of the translation and the locale that the language sets,
    // which may write other digits.
    void note_data()
    {
        QTest::addColumn<QString>("language"); // empty for English
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QByteArray>("zone"); // POSIX: "EET-2" is two hours ahead of UTC
        QTest::addColumn<Ingress>("cusp");
        QTest::addColumn<QString>("note");
        const QLocale english(QLocale::English);

        QTest::newRow("English") << QString() << english << QByteArray("EET-2") << Scorpio1990
                                 << QStringLiteral(
                                        "Born on the cusp: the Sun moved from Libra into Scorpio on "
                                        "23 October 1990 at 16:14 UTC (18:14 here).");
        QTest::newRow("German")
            << QStringLiteral("de") << QLocale(QLocale::German) << QByteArray("CET-1") << Scorpio1990
            << QStringLiteral(
                   "An der Grenze zweier Sternzeichen geboren: Die Sonne wechselte am 23. Oktober 1990 "
                   "um 16:14 UTC (17:14 Uhr Ortszeit) vom Zeichen Waage ins Zeichen Skorpion.");
        QTest::newRow("French")
            << QStringLiteral("fr") << QLocale(QLocale::French) << QByteArray("CET-1") << Scorpio1990
            << QStringLiteral(
                   "Vous êtes né(e) sur la cuspide\u00a0: le Soleil est passé du signe Balance au signe "
                   "Scorpion le 23 octobre 1990 à 16:14 UTC (17:14 heure locale).");
        // The date format's quoted words stay words.
        QTest::newRow("Spanish")
            << QStringLiteral("es") << QLocale(QLocale::Spanish) << QByteArray("CET-1") << Scorpio1990
            << QStringLiteral(
                   "Naciste en la cúspide: el Sol pasó de Libra a Escorpio el 23 de octubre de 1990 a las "
                   "16:14 UTC (17:14 hora local).");
        // Here is already the next day; the note gives the time of day alone.
        QTest::newRow("here on another date")
            << QString() << english << QByteArray("XST-10") << Scorpio1990
            << QStringLiteral("Born on the cusp: the Sun moved from Libra into Scorpio on "
                              "23 October 1990 at 16:14 UTC (02:14 here).");
        // Rounded to the minute once, so that the date moves on with the time.
        QTest::newRow("the last half minute of a day")
            << QString() << english << QByteArray("UTC0")
            << Ingress{sign("Sagittarius"), sign("Capricorn"),
                       QDateTime::fromString(QStringLiteral("1999-12-31T23:59:31Z"), Qt::ISODate)}
            << QStringLiteral("Born on the cusp: the Sun moved from Sagittarius into Capricorn on "
                              "1 January 2000 at 00:00 UTC (00:00 here).");
        // Egypt's Arabic writes Arabic-Indic digits; the words stay those of the translation, here none.
        QTest::newRow("Arabic (Egypt) locale")
            << QString() << QLocale(QLocale::Arabic, QLocale::Egypt) << QByteArray("EET-2") << Scorpio1990
            << QStringLiteral("Born on the cusp: the Sun moved from Libra into Scorpio on "
                              "\u0662\u0663 \u0623\u0643\u062a\u0648\u0628\u0631 "
                              "\u0661\u0669\u0669\u0660 at \u0661\u0666:\u0661\u0664 UTC "
                              "(\u0661\u0668:\u0661\u0664 here).");
    }

    void note()
    {
        QFETCH(QString, language);
        QFETCH(QLocale, locale);
        QFETCH(QByteArray, zone);
        QFETCH(Ingress, cusp);
        QFETCH(QString, note);
        useTimeZone(zone);
        if (!language.isEmpty())
            speak(language);
        QLocale::setDefault(locale);

        QCOMPARE(cuspNote(cusp), note);
    }

    void linkToTheOtherSign_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("link");

        QTest::newRow("English") << QString() << QStringLiteral("Read the Scorpio reading");
        QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("Die Deutung für Skorpion lesen");
        QTest::newRow("French") << QStringLiteral("fr") << QStringLiteral("Lire l'analyse du signe Scorpion");
        QTest::newRow("Spanish") << QStringLiteral("es") << QStringLiteral("Leer la lectura de Escorpio");
    }

    void linkToTheOtherSign()
    {
        QFETCH(QString, language);
        QFETCH(QString, link);
        if (!language.isEmpty())
            speak(language);

        QCOMPARE(otherSignLinkText(*sign("Scorpio")), link);
    }

private:
    // The program's own translation of the language, as the build compiled it.
    void speak(const QString& language)
    {
        auto* translator = new QTranslator(this);
        QVERIFY(
            translator->load(QStringLiteral("halcyra_") + language, QStringLiteral(HALCYRA_TRANSLATIONS)));
        QCoreApplication::installTranslator(translator);
    }
};

QTEST_MAIN(TestCuspNote)
#include "tst_cuspnote.moc"
