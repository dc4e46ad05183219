#include "readings/readingdocument.h"
#include "signreadings.h"
#include "signs/signcatalogue.h"
#include "timezone.h"
#include "windowfixture.h"
#include "windows/frmhalcyraresult.h"

#include <algorithm>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

QStringList captionsOf(const ReadingDocument::Section& section)
{
    QStringList captions;
    for (const auto& cell : section.cells)
        captions << cell.caption;
    return captions;
}

QString valueOf(const ReadingDocument::Section& section, const QString& caption)
{
    const auto cell = std::find_if(section.cells.begin(), section.cells.end(),
                                   [&](const auto& c) { return c.caption == caption; });
    return cell == section.cells.end() ? QStringLiteral("<no such caption>") : cell->value;
}

} // namespace

class TestReadingDocument : public QObject
{
    Q_OBJECT

    const QLocale startingLocale;

private slots:
    void cleanup()
    {
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QLocale::setDefault(startingLocale);
    }

    void holdsBothPagesInTheWindowsOrder_data()
    {
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("keywords");
        QTest::addColumn<QString>("planet");
        QTest::addColumn<QString>("famousPersons");

        QTest::newRow("Aries") << QStringLiteral("Aries") << QStringLiteral("Modern , Avant - Garde")
                               << QStringLiteral("Mars")
                               << QStringLiteral("William Wordsworth, Thomas Jefferson, Leonardo Da Vinci, "
                                                 "Marlon Brando, Charlie Chaplin");
        QTest::newRow("Leo") << QStringLiteral("Leo") << QStringLiteral("Creative , Regal, Imaginative")
                             << QStringLiteral("The Sun")
                             << QStringLiteral("Napoleon Bonaparte, Bernard Shaw, Henry Ford, Alfred "
                                               "Hitchcock, Neil Armong, Madonna");
        QTest::newRow("Aquarius") << QStringLiteral("Aquarius") << QStringLiteral("Eccentric , Unique")
                                  << QStringLiteral("Uranus and Saturn")
                                  << QStringLiteral("Wolfgang Amadeus Mozart, Lord Byron, Charles Darwin, "
                                                    "Abraham Lincoln, Charles Dickens");
    }

    void holdsBothPagesInTheWindowsOrder()
    {
        QFETCH(QString, sign);
        QFETCH(QString, keywords);
        QFETCH(QString, planet);
        QFETCH(QString, famousPersons);

        const auto document = documentOf(sign);
        QVERIFY(document);
        QCOMPARE(ReadingDocument::heading(), QStringLiteral("Halcyra"));
        QCOMPARE(document->sign().englishName(), sign);
        QCOMPARE(document->title(), QStringLiteral("Halcyra reading: %1").arg(sign));
        const auto& [design, sunSign] = document->sections();
        QCOMPARE(design.name, QStringLiteral("Halcyra Details"));
        QCOMPARE(captionsOf(design), (QStringList{"Sun Sign", "Design Keywords", "Design Favourite Color",
                                                  "Design Other Favourite Colors", "Design Style",
                                                  "Design Signature", "Design Attributes"}));
        QCOMPARE(sunSign.name, QStringLiteral("Sun Sign Details"));
        QCOMPARE(captionsOf(sunSign),
                 (QStringList{"Sun Sign", "Element", "Rulling Planet", "Lucky Number", "Lucky Color",
                              "Lucky Day", "Birth Stone", "Quality", "Compatibility", "Famous Person"}));
        QCOMPARE(document->traits()[0].caption, QStringLiteral("Positive Traits"));
        QCOMPARE(document->traits()[1].caption, QStringLiteral("Negative Traits"));

        QCOMPARE(valueOf(design, QStringLiteral("Sun Sign")), sign.toUpper());
        QCOMPARE(valueOf(design, QStringLiteral("Design Keywords")), keywords);
        QCOMPARE(valueOf(sunSign, QStringLiteral("Sun Sign")), sign.toUpper());
        QCOMPARE(valueOf(sunSign, QStringLiteral("Rulling Planet")), planet);
        QCOMPARE(valueOf(sunSign, QStringLiteral("Famous Person")), famousPersons);
    }

    // Whatever the window shows for a sign, the document holds, and nothing more: every value, the
    // whole of both paragraphs (Leo's is put together from two texts), in the window's spelling.
    void holdsWhatTheWindowShows_data()
    {
        QTest::addColumn<QString>("sign");
        for (const Sign& catalogued : signs())
            QTest::newRow(catalogued.name) << catalogued.englishName();
    }

    void holdsWhatTheWindowShows()
    {
        QFETCH(QString, sign);
        WindowFixture fixture;
        auto* window = fixture.load<frmHalcyraResult>();
        window->setReading(*readingOf(sign));
        QStringList shown;
        for (int index = 0; index < 17; ++index)
            shown
                << WindowFixture::control<QLabel>(window, QStringLiteral("lblResult(%1)").arg(index))->text();
        for (int index = 0; index < 2; ++index) {
            shown << WindowFixture::control<QPlainTextEdit>(window,
                                                            QStringLiteral("txtTraits(%1)").arg(index))
                         ->toPlainText();
        }

        const auto document = documentOf(sign);
        QVERIFY(document);
        QStringList held;
        for (const auto& section : document->sections()) {
            for (const auto& cell : section.cells)
                held << cell.value;
        }
        held << document->traits()[0].value << document->traits()[1].value;

        shown.sort();
        held.sort();
        QCOMPARE(held, shown);
    }

    // The HTML is the same document: read back as rich text, it gives every caption, value and paragraph.
    void htmlReadsBackAsTheSameDocument()
    {
        const auto document = documentOf(QStringLiteral("Scorpio"));
        QTextDocument read;
        read.setHtml(document->html());
        const QString text = read.toPlainText().simplified();

        QVERIFY(text.startsWith(QLatin1String("Halcyra SCORPIO")));
        for (const auto& section : document->sections()) {
            QVERIFY(text.contains(section.name));
            for (const auto& cell : section.cells)
                QVERIFY2(text.contains(cell.caption + QLatin1Char(' ') + cell.value),
                         qPrintable(cell.caption));
        }
        for (const auto& trait : document->traits())
            QVERIFY(text.contains(trait.caption + QLatin1Char(' ') + trait.value));
    }

    // In a right-to-left language the HTML says so on its root, which reaches every block, and each
    // caption keeps to the side its value leaves: Qt's own reader of HTML takes it so. Left to right it is
    // as it always was. The plain text is in reading order whichever way it runs.
    void htmlRunsInTheDocumentsDirection_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("captionAlignment");
        QTest::newRow("left to right")
            << Qt::LeftToRight << QStringLiteral("<html><head>") << QStringLiteral("left");
        QTest::newRow("right to left")
            << Qt::RightToLeft << QStringLiteral("<html dir=\"rtl\"><head>") << QStringLiteral("right");
    }

    void htmlRunsInTheDocumentsDirection()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QString, root);
        QFETCH(QString, captionAlignment);
        const QString leftToRightText = documentOf(QStringLiteral("Scorpio"))->plainText();
        QGuiApplication::setLayoutDirection(direction);
        const auto document = documentOf(QStringLiteral("Scorpio"));
        QCOMPARE(document->direction(), direction);
        const QString html = document->html();

        QVERIFY2(html.startsWith(root), qPrintable(html.left(40)));
        QCOMPARE(html.count(QLatin1String("<th align=\"") + captionAlignment + QLatin1Char('"')),
                 document->sections()[0].cells.size() + document->sections()[1].cells.size());
        QTextDocument read;
        read.setHtml(html);
        int blocks = 0;
        for (QTextBlock block = read.begin(); block.isValid(); block = block.next()) {
            // Qt's reader adds an empty block after each table, which holds nothing to run either way.
            if (block.text().isEmpty())
                continue;
            ++blocks;
            QVERIFY2((block.blockFormat().layoutDirection() == Qt::RightToLeft) ==
                         (direction == Qt::RightToLeft),
                     qPrintable(block.text()));
        }
        QVERIFY(blocks > 20);
        QCOMPARE(document->plainText(), leftToRightText);
    }

    // The lucky numbers and the cusp note's day, year and hours are written in the digits of the
    // language's locale, here Arabic-Indic ones; the reading is still that of the same day.
    void numbersFollowTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("luckyNumbers");
        QTest::addColumn<QStringList>("noteNumbers");
        QTest::newRow("English") << QLocale(QLocale::English) << QStringLiteral("6, 9")
                                 << QStringList{"23", "1990", "16:14", "18:14"};
        QTest::newRow("Arabic (Egypt)")
            << QLocale(QLocale::Arabic, QLocale::Egypt) << QStringLiteral("\u0666, \u0669")
            << QStringList{"\u0662\u0663", "\u0661\u0669\u0669\u0660", "\u0661\u0666:\u0661\u0664",
                           "\u0661\u0668:\u0661\u0664"};
    }

    void numbersFollowTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, luckyNumbers);
        QFETCH(QStringList, noteNumbers);
        useTimeZone("XST-2");
        QLocale::setDefault(locale);
        const ReadingDocument document(readingForBirthDate(QDate(1990, 10, 23)));

        QCOMPARE(document.sign().englishName(), QStringLiteral("Libra"));
        QCOMPARE(valueOf(document.sections()[1], QStringLiteral("Lucky Number")), luckyNumbers);
        QVERIFY(document.plainText().contains(QLatin1String("Lucky Number: ") + luckyNumbers));
        QVERIFY(document.html().contains(QLatin1String("<td>") + luckyNumbers + QLatin1String("</td>")));
        for (const QString& number : noteNumbers)
            QVERIFY2(document.cuspNote().contains(number), qPrintable(document.cuspNote()));
    }

    // A reading on the cusp says so under the heading, in both forms; a saved reading, which keeps only its
    // sign, never does.
    void aReadingOnTheCuspCarriesItsNote()
    {
        useTimeZone("XST-2");
        const QString note =
            QStringLiteral("Born on the cusp: the Sun moved from Libra into Scorpio on 23 October "
                           "1990 at 16:14 UTC (18:14 here).");
        const ReadingDocument onTheCusp(readingForBirthDate(QDate(1990, 10, 23)));
        QCOMPARE(onTheCusp.cuspNote(), note);
        QVERIFY(
            onTheCusp.plainText().startsWith(QLatin1String("Halcyra\n\n") + note + QLatin1String("\n\n")));
        QVERIFY(onTheCusp.html().contains(QLatin1String("</h2>\n<p>") + note + QLatin1String("</p>")));

        for (const Reading& offTheCusp :
             {readingForBirthDate(QDate(1990, 10, 10)), *readingOf(QStringLiteral("Scorpio"))}) {
            const ReadingDocument document(offTheCusp);
            QVERIFY(document.cuspNote().isEmpty());
            QVERIFY(!document.plainText().contains(QLatin1String("cusp")));
        }
    }

    // Each value that names colours is followed by a swatch of each, in the order named, with the name as
    // its tip; no other value has one.
    void htmlShowsASwatchOfEachColourNamed()
    {
        const QString html = documentOf(QStringLiteral("Scorpio"))->html();
        static const QRegularExpression swatch(
            QStringLiteral("<span title=\"([^\"]+)\"[^>]*background-color: (#[0-9a-f]{6});[^>]*>"));
        QStringList rows;
        for (const QString& row : html.split(QLatin1String("<tr>")).mid(1)) {
            QStringList swatches;
            for (const QRegularExpressionMatch& match : swatch.globalMatch(row))
                swatches << match.captured(1) + QLatin1Char(' ') + match.captured(2);
            if (!swatches.isEmpty())
                rows << row.section(QLatin1String("</th>"), 0, 0).section(QLatin1Char('>'), -1) +
                            QLatin1String(": ") + swatches.join(QLatin1String(", "));
        }
        QCOMPARE(rows, (QStringList{"Design Favourite Color: Burgundy #800020",
                                    "Design Other Favourite Colors: Black #000000, White #ffffff",
                                    "Lucky Color: Burgundy #800020, Black #000000"}));
    }
};

QTEST_MAIN(TestReadingDocument)
#include "tst_readingdocument.moc"
