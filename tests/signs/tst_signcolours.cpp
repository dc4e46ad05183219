#include "signs/signcatalogue.h"
#include "signs/signcolours.h"

#include <QTest>

namespace {

// Colours as "name #rrggbb", so that a failure shows both at once.
QStringList described(const QList<NamedColour>& colours)
{
    QStringList texts;
    for (const NamedColour& colour : colours)
        texts << colour.name + QLatin1Char(' ') + colour.colour.name();
    return texts;
}

} // namespace

class TestSignColours : public QObject
{
    Q_OBJECT

private slots:
    // Read from the tables themselves rather than through signColourCells(), so that a cell the reading
    // stops listing still has to have its values.
    void everyColourTheSignsNameHasOneValue()
    {
        QMap<QString, QRgb> byLowerCaseName;
        for (const Sign& sign : signs()) {
            const QString where = sign.englishName();
            for (const char* text : {sign.luckyColor, sign.favouriteColor, sign.otherFavouriteColors}) {
                const QString cell = QLatin1String(text);
                const QStringList names = colourNames(cell);
                QVERIFY2(!names.isEmpty(), qPrintable(where + QLatin1String(": ") + cell));
                for (const QString& name : names) {
                    const std::optional<QRgb> value = colourValue(name);
                    QVERIFY2(value, qPrintable(where + QLatin1String(": no value for \"") + name + '"'));
                    // One colour under two spellings is counted once, so both must show the same.
                    const QString key = name.toLower();
                    QVERIFY2(!byLowerCaseName.contains(key) || byLowerCaseName.value(key) == *value,
                             qPrintable(where + QLatin1String(": \"") + name +
                                        "\" differs from its other spelling"));
                    byLowerCaseName.insert(key, *value);
                }
            }
        }
    }

    void colourNamesSplitsACellOnItsSeparators_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("one name") << "Red" << QStringList{"Red"};
        QTest::newRow("one name of two words") << "Sea green" << QStringList{"Sea green"};
        QTest::newRow("spaced comma") << "Perwinkle , Pearl" << QStringList{"Perwinkle", "Pearl"};
        QTest::newRow("comma and space") << "Yellow-Green, Cream" << QStringList{"Yellow-Green", "Cream"};
        QTest::newRow("bare comma") << "Black,White" << QStringList{"Black", "White"};
        QTest::newRow("and") << "Burgundy and Black" << QStringList{"Burgundy", "Black"};
        QTest::newRow("hyphen joins one name") << "Green-Blue" << QStringList{"Green-Blue"};
        QTest::newRow("and inside words") << "Candy and Sand" << QStringList{"Candy", "Sand"};
        QTest::newRow("spaces around") << "  Silver , Gold " << QStringList{"Silver", "Gold"};
        QTest::newRow("trailing comma") << "Red ," << QStringList{"Red"};
        QTest::newRow("empty") << "" << QStringList{};
    }

    void colourNamesSplitsACellOnItsSeparators()
    {
        QFETCH(QString, cell);
        QFETCH(QStringList, names);
        QCOMPARE(colourNames(cell), names);
    }

    void cellColoursKeepTheOrderNamed_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QStringList>("colours");
        QTest::newRow("and") << "Burgundy and Black" << QStringList{"Burgundy #800020", "Black #000000"};
        QTest::newRow("table's own spelling")
            << "Perwinkle , Pearl" << QStringList{"Perwinkle #ccccff", "Pearl #eae0c8"};
        QTest::newRow("name without a value left out") << "Mauve, Red" << QStringList{"Red #ff0000"};
    }

    void cellColoursKeepTheOrderNamed()
    {
        QFETCH(QString, cell);
        QFETCH(QStringList, colours);
        QCOMPARE(described(cellColours(cell)), colours);
    }

    void signColoursAreDistinctInTheOrderMet_data()
    {
        QTest::addColumn<int>("sign");
        QTest::addColumn<QStringList>("colours");
        QTest::newRow("Aries") << 0 << QStringList{"Red #ff0000", "Orange #ffa500", "Yellow #ffff00"};
        QTest::newRow("Taurus, favourite repeated among the others")
            << 1 << QStringList{"Green #008000", "Yellow #ffff00"};
        QTest::newRow("Cancer") << 3 << QStringList{"Silver #c0c0c0", "Perwinkle #ccccff", "Pearl #eae0c8"};
        QTest::newRow("Scorpio, lucky cell of two names met before")
            << 7 << QStringList{"Burgundy #800020", "Black #000000", "White #ffffff"};
        QTest::newRow("Pisces, one colour in two spellings")
            << 11 << QStringList{"Sea Green #2e8b57", "Green-Blue #1164b4"};
        QTest::newRow("before the first sign") << -1 << QStringList{};
        QTest::newRow("after the last sign") << SignCount << QStringList{};
    }

    void signColoursAreDistinctInTheOrderMet()
    {
        QFETCH(int, sign);
        QFETCH(QStringList, colours);
        QCOMPARE(described(signColours(sign)), colours);
    }
};

QTEST_APPLESS_MAIN(TestSignColours)
#include "tst_signcolours.moc"
