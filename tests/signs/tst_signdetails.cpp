#include "signs/modhalcyra.h"
#include "signs/resultpages.h"
#include "signs/signcatalogue.h"

#include <QFile>
#include <QMap>
#include <QTest>

namespace {

using Cells = QMap<int, QString>; // value label number to its text

// Takes down what the sign operations write, as the result window would show it.
class RecordedPages : public ResultPages
{
public:
    Cells results;
    QMap<Trait, QString> traits;
    QString picture;

    void setResultText(ReadingValue value, const QString& text) override { results.insert(int(value), text); }
    void setTraitsText(Trait trait, const QString& text) override { traits.insert(trait, text); }
    void setSignPicture(const QString& drawing) override { picture = drawing; }
};

RecordedPages showReading(const QString& sunSignName)
{
    RecordedPages pages;
    const Sign& sign = *findSign(sunSignName);
    modHalcyra::ShowSunSignDetails(sign, pages);
    modHalcyra::ShowDesignDetails(sign, pages);
    return pages;
}

const char* Sign::*proseTable(const QString& name)
{
    if (name == QLatin1String("PositiveTraits"))
        return &Sign::positiveTraits;
    if (name == QLatin1String("NegativeTraits"))
        return &Sign::negativeTraits;
    if (name == QLatin1String("DesignStyle"))
        return &Sign::designStyle;
    return &Sign::designAttributes;
}

// A sign's short cells: the sun-sign page's values 0 to 9, then the design page's 11 to 14. Value 16
// repeats the sign name of value 0.
void addSign(const char* sign, std::initializer_list<const char*> sunSignCells,
             std::initializer_list<const char*> designCells)
{
    Cells cells;
    int index = 0;
    for (const char* text : sunSignCells)
        cells.insert(index++, QString::fromLatin1(text));
    index = 11;
    for (const char* text : designCells)
        cells.insert(index++, QString::fromLatin1(text));
    cells.insert(16, cells.value(0));
    QTest::newRow(sign) << QString::fromLatin1(sign) << cells;
}

void addText(const char* table, int index, const QString& opening, int length, int sentences)
{
    QTest::addRow("%s %d", table, index)
        << QString::fromLatin1(table) << index << opening << length << sentences;
}

} // namespace

class TestSignDetails : public QObject
{
    Q_OBJECT

private slots:
    void everyShortCellReachesItsControl_data()
    {
        QTest::addColumn<QString>("sign");
        QTest::addColumn<Cells>("cells");

        addSign("Aries",
                {"ARIES", "Fire", "Mars", "9", "Red", "Tuesday", "Diamond", "Cardinal", "Leo, Sagittarius",
                 "William Wordsworth, Thomas Jefferson, Leonardo Da Vinci, Marlon Brando, Charlie Chaplin"},
                {"Modern , Avant - Garde", "Red", "Orange , Yellow",
                 "Designer posters of sportsmen and gym equipment will add glamor to your house."});
        addSign("Taurus",
                {"TAURUS", "Earth", "Venus", "6", "Green", "Friday", "Emerald", "Fixed", "Capricorn, Virgo",
                 "William Shakespeare, Karl Marx, Sigmund Freud, Harry Truman, Satyajit Ray"},
                {"Cozy , Intimate", "Green", "Yellow , Green",
                 "Add something that appeals to your mood like flowers or paintings."});
        addSign("Gemini",
                {"GEMINI", "Air", "Mercury", "5", "Yellow", "Wednesday", "Agate", "Mutable",
                 "Aquarius, Libra",
                 "Sir Arthur Conan-Doyle, Ian Fleming, John Fitzgerald Kennedy, Clint Eastwood, George Bush"},
                {"Change , Variety", "Yellow", "Blue , Green", "You can keep pairs of anything."});
        addSign("Cancer",
                {"CANCER", "Water", "The Moon", "2", "Silver", "Monday", "Pearl", "Cardinal",
                 "Pisces, Scorpio", "Julius Caesar, Helen Keller, George Orwell, Nelson Mandela, Lady Diana"},
                {"Warm , Caring", "Silver", "Perwinkle , Pearl",
                 "A family photo will keep you oriented with your family."});
        addSign("Leo",
                {"LEO", "Fire", "The Sun", "8, 9", "Gold", "Sunday", "Ruby", "Fixed", "Aries, Sagittarius",
                 "Napoleon Bonaparte, Bernard Shaw, Henry Ford, Alfred Hitchcock, Neil Armong, Madonna"},
                {"Creative , Regal, Imaginative", "Gold", "Red , Purple",
                 "You can display a full length mirror or a family photo album."});
        addSign("Virgo",
                {"VIRGO", "Earth", "Mercury", "3, 5", "Blue", "Wednesday", "Sapphire", "Mutable",
                 "Capricorn, Taurus",
                 "Mother Teresa, Agatha Christie, Michael Jackson, Stephen King, Jimmy Connors"},
                {"Nature , Earthly", "Blue", "Yellow-Green, Cream",
                 "You can keep bookshelves and glass figurines that will add beauty to your place."});
        addSign("Libra",
                {"LIBRA", "Air", "Venus", "6, 9", "Blue", "Friday", "Opal", "Cardinal", "Aquarius, Gemini",
                 "Oscar Wilde, Mohandas Gandhi, Luciano Pavarotti, Julie Andrews, T. S. Elliot"},
                {"Gracious , Beauty, Peaceful, Harmony", "Blue", "Opal",
                 "An indoor plant in a classic container will add charm to your place."});
        addSign(
            "Scorpio",
            {"SCORPIO", "Water", "Pluto and Mars", "2, 4", "Burgundy and Black", "Tuesday", "Topaz", "Fixed",
             "Cancer, Pisces",
             "John Keats, Robert Louis Stevenson, Pablo Picasso, Bill Gates, Julia Roberts"},
            {"Mystery , Intense", "Burgundy", "Black , White", "You can keep a trunk or something similar."});
        addSign("Sagittarius",
                {"SAGITTARIUS", "Fire", "Jupiter", "5, 7", "Purple", "Thursday", "Turquoise", "Mutable",
                 "Aries, Leo",
                 "Noadamus, Ludwig von Beethoven, Jane Austen, Mark Twain, Winston Churchill, Walt Disney, "
                 "Frank Sinatra"},
                {"Ethnic , Multicultural", "Purple", "Turquoise", "You can keep a globe or a game."});
        addSign("Capricorn",
                {"CAPRICORN", "Earth", "Saturn", "8, 2", "Brown", "Saturday", "Garnet", "Cardinal",
                 "Taurus, Virgo",
                 "Sir Isaac Newton, Rudyard Kipling, Joseph Stalin, Martin Luther King, Elvis Presley, "
                 "Mohammed Ali, Tiger Woods"},
                {"Classic , Elegance", "Brown", "Forest Green", "A trophy or family heirloom."});
        addSign("Aquarius",
                {"AQUARIUS", "Air", "Uranus and Saturn", "1, 7", "Violet", "Wednesday", "Amethyst", "Fixed",
                 "Taurus, Virgo",
                 "Wolfgang Amadeus Mozart, Lord Byron, Charles Darwin, Abraham Lincoln, Charles Dickens"},
                {"Eccentric , Unique", "Violet", "Silver , Gold",
                 "A high definition TV or laptop will be your idea of decoration."});
        addSign(
            "Pisces",
            {"PISCES", "Water", "Neptune and Jupiter", "2, 6", "Sea green", "Friday", "Aquamarine", "Mutable",
             "Taurus, Virgo",
             "Albert Einstein, Nicolaus Copernicus, George Washington, Alexander Graham Bell, Jerry Lewis"},
            {"Mix and Match, New Look", "Sea Green", "Green-Blue",
             "Decorative masks will be a hit with you."});
    }

    void everyShortCellReachesItsControl()
    {
        QFETCH(QString, sign);
        QFETCH(Cells, cells);

        const RecordedPages pages = showReading(sign);

        QCOMPARE(pages.results.size(), ReadingValueCount);
        for (auto cell = cells.cbegin(); cell != cells.cend(); ++cell)
            QCOMPARE(pages.results.value(cell.key()), cell.value());
        // The long texts are checked on their own below; here only that they land in their place.
        const Sign* catalogued = findSign(sign);
        QVERIFY(catalogued);
        QCOMPARE(pages.results.value(10), QLatin1String(catalogued->designStyle));
        QCOMPARE(pages.results.value(15), QLatin1String(catalogued->designAttributes));
        QCOMPARE(pages.traits.value(Trait::Positive), QLatin1String(catalogued->positiveTraits));
        QCOMPARE(pages.traits.value(Trait::Negative), QLatin1String(catalogued->negativeTraits));
    }

    void proseHasItsOpeningLengthAndSentences_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("sentences"); // -1 where any number will do

        addText("PositiveTraits", 0, QStringLiteral("You may be pioneers in your fields"), 724, -1);
        addText("NegativeTraits", 0, QStringLiteral("You may be arrogant and domineering."), 601, -1);
        addText("PositiveTraits", 1, QStringLiteral("You are patient and enduring in nature."), 749, -1);
        addText("NegativeTraits", 1, QStringLiteral("You are very stubborn and inflexible."), 405, -1);
        addText("PositiveTraits", 2, QStringLiteral("You are very adjusting in nature and have"), 745, -1);
        addText("NegativeTraits", 2, QStringLiteral("You are inconsistent in your performance."), 520, -1);
        addText("PositiveTraits", 3, QStringLiteral("You are very sensitive in nature and generally"), 866,
                -1);
        addText("NegativeTraits", 3, QStringLiteral("You are very moody and do not stand"), 572, -1);
        addText("PositiveTraits", 4, QStringLiteral("You are leaders and have a magnetic personality."), 999,
                -1);
        addText("NegativeTraits", 4, QStringLiteral("You have a violent temper."), 646, -1);
        addText("PositiveTraits", 5, QStringLiteral("You are very modest by nature."), 513, -1);
        addText("NegativeTraits", 5, QStringLiteral("Your need for neatness may make them fussy"), 331, -1);
        addText("PositiveTraits", 6, QStringLiteral("You are highly diplomatic individuals."), 717, -1);
        addText("NegativeTraits", 6, QStringLiteral("You cannot take make decisions for themselves."), 366,
                -1);
        addText("PositiveTraits", 7, QStringLiteral("You are intense and ong willed people"), 696, -1);
        addText("NegativeTraits", 7, QStringLiteral("Your bluntness may hurt a lot of people."), 506, -1);
        addText("PositiveTraits", 8, QStringLiteral("You are a happy go lucky lot"), 871, -1);
        addText("NegativeTraits", 8, QStringLiteral("You may be too outspoken for your own"), 378, -1);
        addText("PositiveTraits", 9, QStringLiteral("You are people with a traditional frame of"), 732, -1);
        addText("NegativeTraits", 9, QStringLiteral("You are very rigid in nature and not"), 549, -1);
        addText("PositiveTraits", 10, QStringLiteral("You are magnetic in nature and people get"), 754, -1);
        addText("NegativeTraits", 10, QStringLiteral("You do not make friends very easily inspite"), 655, -1);
        addText("PositiveTraits", 11, QStringLiteral("You are very adjusting, friendly and good- natured"),
                681, -1);
        addText("NegativeTraits", 11, QStringLiteral("You want people to sympathize with your personal"), 415,
                -1);
        addText("DesignStyle", 0, QStringLiteral("You will do well showing off bold colors."), 94, 2);
        addText("DesignAttributes", 0, QStringLiteral("You will be leaders in everything."), 135, 3);
        addText("DesignStyle", 1, QStringLiteral("You will usually unwind at home."), 139, 3);
        addText("DesignAttributes", 1, QStringLiteral("You will be more inclined towards earthy hues."), 103,
                2);
        addText("DesignStyle", 2, QStringLiteral("You can try out bright electric colors."), 114, 2);
        addText("DesignAttributes", 2, QStringLiteral("You will be on the move all the"), 109, 2);
        addText("DesignStyle", 3, QStringLiteral("Keep lots of comfortable cushions and pillows spread"), 138,
                2);
        addText("DesignAttributes", 3, QStringLiteral("You ideas will be homely and imaginative."), 91, 2);
        addText("DesignStyle", 4, QStringLiteral("Try out something adventurous with fancy light fittings."),
                127, 2);
        addText("DesignAttributes", 4, QStringLiteral("You will like to have a sunny and"), 125, 2);
        addText("DesignStyle", 5, QStringLiteral("You will have a clean and neatly decorated"), 149, 2);
        addText("DesignAttributes", 5, QStringLiteral("You will pay a lot of attention to"), 109, 2);
        addText("DesignStyle", 6, QStringLiteral("You will prefer everything to be matching from"), 116, 2);
        addText("DesignAttributes", 6, QStringLiteral("You will have everything balanced in your designing"),
                125, 2);
        addText("DesignStyle", 7, QStringLiteral("You can go in for exotic accessories of"), 122, 2);
        addText("DesignAttributes", 7, QStringLiteral("Your design will be passionate and bold."), 89, 2);
        addText("DesignStyle", 8, QStringLiteral("Design a place with wonderful pieces of decoration."), 133,
                2);
        addText("DesignAttributes", 8, QStringLiteral("Your place will be bright and cheery which"), 159, 2);
        addText("DesignStyle", 9, QStringLiteral("You can display family heirlooms in positions that"), 139,
                2);
        addText("DesignAttributes", 9, QStringLiteral("You will pay a lot of attention to"), 120, 2);
        addText("DesignStyle", 10, QStringLiteral("You will be more interested in technology and"), 144, 2);
        addText("DesignAttributes", 10, QStringLiteral("You will have original elements and art in"), 113, 2);
        addText("DesignStyle", 11, QStringLiteral("You will be interested in sea colored stuff"), 131, 2);
        addText("DesignAttributes", 11, QStringLiteral("You will find it difficult to decide on"), 139, 2);
    }

    void proseHasItsOpeningLengthAndSentences()
    {
        QFETCH(QString, table);
        QFETCH(int, index);
        QFETCH(QString, opening);
        QFETCH(int, length);
        QFETCH(int, sentences);

        const QString text = QLatin1String(signs().at(index).*proseTable(table));

        QVERIFY2(text.startsWith(opening), qPrintable(text));
        QCOMPARE(text.size(), length);
        QVERIFY(!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')));
        QVERIFY(text.endsWith(QLatin1Char('.')));
        if (sentences > 0)
            QCOMPARE(text.count(QLatin1String(". ")) + 1, sentences);
    }

    void leoParagraphJoinsTwoTexts()
    {
        const QString leo = findSign(u"Leo")->englishTraits(Trait::Positive);
        QCOMPARE(leo.size(), 999);
        QCOMPARE(leo.at(262), QLatin1Char('.'));
        QCOMPARE(leo.mid(263, 47), QStringLiteral("You love drama and being cast in the main role."));
    }

    void unknownNameFindsNoSign_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("lower case") << QStringLiteral("aries");
        QTest::newRow("small letters") << QStringLiteral("aquarius");
        QTest::newRow("upper case") << QStringLiteral("PISCES");
        QTest::newRow("leading space") << QStringLiteral(" Aries");
        QTest::newRow("trailing space") << QStringLiteral("Leo ");
        QTest::newRow("no sign") << QStringLiteral("Ophiuchus");
        QTest::newRow("empty") << QString();
    }

    // Names become signs only here: a reading, and so every page and document, holds a found sign.
    void unknownNameFindsNoSign()
    {
        QFETCH(QString, name);
        QCOMPARE(findSign(name), nullptr);
    }

    void signShowsItsPicture_data()
    {
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("drawing");

        QTest::newRow("first") << QStringLiteral("Aries") << QStringLiteral(":/signs/aries.svg");
        QTest::newRow("middle") << QStringLiteral("Scorpio") << QStringLiteral(":/signs/scorpio.svg");
        QTest::newRow("last") << QStringLiteral("Pisces") << QStringLiteral(":/signs/pisces.svg");
    }

    void signShowsItsPicture()
    {
        QFETCH(QString, sign);
        QFETCH(QString, drawing);

        QCOMPARE(showReading(sign).picture, drawing);
        QVERIFY(QFile::exists(drawing));
    }

    // Each sign is found by its own name, and the catalogue keeps them in zodiac order.
    void catalogueIsInZodiacOrder()
    {
        const QStringList expected{
            QStringLiteral("Aries"),     QStringLiteral("Taurus"),   QStringLiteral("Gemini"),
            QStringLiteral("Cancer"),    QStringLiteral("Leo"),      QStringLiteral("Virgo"),
            QStringLiteral("Libra"),     QStringLiteral("Scorpio"),  QStringLiteral("Sagittarius"),
            QStringLiteral("Capricorn"), QStringLiteral("Aquarius"), QStringLiteral("Pisces"),
        };
        for (int i = 0; i < SignCount; ++i) {
            QCOMPARE(signs().at(i).englishName(), expected.at(i));
            QCOMPARE(findSign(expected.at(i)), &signs().at(i));
        }
    }
};

QTEST_MAIN(TestSignDetails)
#include "tst_signdetails.moc"
