#include "fakedesktop.h"
#include "fulldisk.h"
#include "readings/palettefile.h"
#include "readings/readingdocument.h"
#include "readings/readingexport.h"
#include "signs/signcatalogue.h"
#include "testfiles.h"

#include <optional>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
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

private slots:
    void paletteHoldsEachOfTheSignsColoursOnce_data()
    {
        QTest::addColumn<int>("sign");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("colours");
        // Lucky "Sea green", favourite "Sea Green".
        QTest::newRow("Pisces") << 11 << "Halcyra Pisces"
                                << QStringList{"46 139 87 Sea Green", "17 100 180 Green-Blue"};
        // Lucky "Burgundy and Black", both among the favourites.
        QTest::newRow("Scorpio") << 7 << "Halcyra Scorpio"
                                 << QStringList{"128 0 32 Burgundy", "0 0 0 Black", "255 255 255 White"};
    }

    void paletteHoldsEachOfTheSignsColoursOnce()
    {
        QFETCH(int, sign);
        QFETCH(QString, name);
        QFETCH(QStringList, colours);
        const QByteArray bytes = signPalette(sign);
        const Palette palette = readPalette(bytes);
        QVERIFY2(palette.fault.isEmpty(),
                 qPrintable(palette.fault + QLatin1Char('\n') + QString::fromUtf8(bytes)));
        QCOMPARE(palette.name, name);
        QCOMPARE(palette.colours, colours);
    }

    void noSignGivesNoPalette()
    {
        QVERIFY(signPalette(SignCount).isEmpty());
        QVERIFY(signPalette(-1).isEmpty());
    }

    void exportWritesThePaletteOrKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("older");
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("reason");
        QTest::newRow("new file") << "pisces.gpl" << false << false << true << QString();
        QTest::newRow("over an older file") << "pisces.gpl" << true << false << true << QString();
        QTest::newRow("full disk") << "pisces.gpl" << true << true << false << QString();
        QTest::newRow("missing folder")
            << "no-such-folder/pisces.gpl" << false << false << false << "does not exist";
    }

    void exportWritesThePaletteOrKeepsTheOldFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, older);
        QFETCH(bool, fullDisk);
        QFETCH(bool, saved);
        QFETCH(QString, reason);
        const QTemporaryDir folder;
        const QString path = folder.filePath(name);
        const QByteArray old("an older file that must stay as it is\r\n");
        if (older)
            QVERIFY(writeFileContent(path, old));
        const std::optional<ReadingDocument> pisces = ReadingDocument::forSign(QStringLiteral("Pisces"));
        QVERIFY(pisces);
        FakeDesktop desktop;
        desktop.chosenFiles.enqueue(path);
        {
            std::optional<FullDisk> noSpace;
            if (fullDisk)
                noSpace.emplace();
            exportReadingPalette(desktop, *pisces);
        }

        QCOMPARE(desktop.fileDialogs.size(), 1);
        QCOMPARE(desktop.fileDialogs[0].title, QStringLiteral("Export Palette"));
        QCOMPARE(desktop.fileDialogs[0].nameFilter, QStringLiteral("GIMP palette (*.gpl)"));
        QCOMPARE(desktop.fileDialogs[0].defaultExtension, QStringLiteral("gpl"));
        if (saved) {
            QCOMPARE(desktop.messages.size(), 0);
            QCOMPARE(fileContent(path), signPalette(findSign(u"Pisces")->index));
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
            return;
        }
        QCOMPARE(desktop.messages.size(), 1);
        const FakeDesktop::Message& shown = desktop.messages[0];
        QCOMPARE(shown.icon, Desktop::Icon::Critical);
        QVERIFY2(shown.text.startsWith(QLatin1String("The palette was not saved to ") + path +
                                       QLatin1String(".\n")),
                 qPrintable(shown.text));
        QVERIFY2(!shown.text.section(QLatin1Char('\n'), 1).trimmed().isEmpty(), qPrintable(shown.text));
        QVERIFY2(shown.text.contains(reason), qPrintable(shown.text));
        if (older) {
            QCOMPARE(fileContent(path), old);
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        } else {
            QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));
        }
    }
};

QTEST_MAIN(TestPaletteFile)
#include "tst_palettefile.moc"
