#include "readings/palettefile.h"
#include "signs/signcatalogue.h"
#include "signs/signcolours.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

namespace {

// A palette read back as a paint program reads it.
struct Palette
{
    QString name;
    QStringList colours; // "R G B name"
    QString fault;       // what makes it no palette, or nothing
};

Palette readPalette(const QByteArray& bytes)
{
    Palette palette;
    if (bytes.contains('\r') || !bytes.endsWith('\n'))
        return {{}, {}, QStringLiteral("not LF-ended lines")};
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    lines.removeLast();
    if (lines.value(0) != QLatin1String("GIMP Palette"))
        return {{}, {}, QStringLiteral("no GIMP Palette line first")};
    int line = 1;
    for (; line < lines.size() && lines[line] != QLatin1String("#"); ++line) {
        if (lines[line].startsWith(QLatin1String("Name: ")))
            palette.name = lines[line].mid(6);
        else if (!lines[line].contains(QRegularExpression(QStringLiteral("^Columns: \\d+$"))))
            return {{}, {}, QStringLiteral("header line: ") + lines[line]};
    }
    if (line == lines.size())
        return {{}, {}, QStringLiteral("no # line after the header")};
    // Each channel right-aligned in three places, then a tab.
    static const QRegularExpression colourLine(QStringLiteral("^([ \\d]{3}) ([ \\d]{3}) ([ \\d]{3})\t(.+)$"));
    for (++line; line < lines.size(); ++line) {
        const QRegularExpressionMatch match = colourLine.match(lines[line]);
        if (!match.hasMatch())
            return {{}, {}, QStringLiteral("colour line: ") + lines[line]};
        QStringList parts;
        for (int channel = 1; channel <= 3; ++channel)
            parts << QString::number(match.captured(channel).trimmed().toInt());
        palette.colours << parts.join(QLatin1Char(' ')) + QLatin1Char(' ') + match.captured(4);
    }
    return palette;
}

} // namespace

class TestPaletteFile : public QObject
{
    Q_OBJECT

    const QLocale startingLocale;

private slots:
    void cleanup() { QLocale::setDefault(startingLocale); }

    // The palette lists the sign's colours as the colour table gives them, in a file a paint program reads,
    // in ASCII digits whatever digits the language writes.
    void paletteHoldsEachOfTheSignsColours_data()
    {
        QTest::addColumn<int>("sign");
        QTest::addColumn<QLocale>("locale");
        for (const Sign& sign : signs())
            QTest::newRow(sign.name) << sign.index << QLocale(QLocale::English);
        QTest::newRow("Scorpio, in Arabic (Egypt)") << 7 << QLocale(QLocale::Arabic, QLocale::Egypt);
    }

    void paletteHoldsEachOfTheSignsColours()
    {
        QFETCH(int, sign);
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        const QByteArray bytes = signPalette(sign);
        const Palette palette = readPalette(bytes);
        QVERIFY2(palette.fault.isEmpty(),
                 qPrintable(palette.fault + QLatin1Char('\n') + QString::fromUtf8(bytes)));
        QCOMPARE(palette.name, QLatin1String("Halcyra ") + signs()[sign].englishName());
        QStringList colours;
        for (const NamedColour& colour : signColours(sign)) {
            colours << QStringLiteral("%1 %2 %3 %4")
                           .arg(colour.colour.red())
                           .arg(colour.colour.green())
                           .arg(colour.colour.blue())
                           .arg(colour.name);
        }
        QVERIFY(!colours.isEmpty());
        QCOMPARE(palette.colours, colours);
    }

    void noSignGivesNoPalette()
    {
        QVERIFY(signPalette(SignCount).isEmpty());
        QVERIFY(signPalette(-1).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestPaletteFile)
#include "tst_palettefile.moc"
