#include "pdftools.h"
#include "readings/readingdocument.h"
#include "readings/readingoutput.h"
#include "readings/readingpages.h"
#include "signs/signcatalogue.h"
#include "testfiles.h"

#include <optional>
#include <QBuffer>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

QPageLayout pageLayout(QPageSize::PageSizeId size)
{
    QPageLayout layout = readingPageLayout();
    layout.setPageSize(QPageSize(size));
    return layout;
}

// The reading laid out as a PDF writer on that paper lays it out.
struct LaidOut
{
    QBuffer sink;
    QPdfWriter writer{&sink};
    QRectF body;
    std::optional<ReadingPages> pages;

    LaidOut(const ReadingDocument& document, const QPageLayout& layout, const QFont& font)
    {
        writer.setPageLayout(layout);
        body = QRectF(0, 0, writer.width(), writer.height());
        pages.emplace(document, writer, body.size(), font);
    }
};

} // namespace

class TestReadingOutput : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void paperFollowsTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::newRow("United States")
            << QLocale(QLocale::English, QLocale::UnitedStates) << QPageSize::Letter;
        QTest::newRow("United Kingdom, imperial but A4")
            << QLocale(QLocale::English, QLocale::UnitedKingdom) << QPageSize::A4;
        QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany) << QPageSize::A4;
        QTest::newRow("C") << QLocale::c() << QPageSize::A4;
    }

    void paperFollowsTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QPageSize::PageSizeId, paper);
        const QPageLayout layout = readingPageLayout(locale);
        QCOMPARE(layout.pageSize().id(), paper);
        QCOMPARE(layout.orientation(), QPageLayout::Portrait);
        const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
        for (const qreal margin : {margins.left(), margins.top(), margins.right(), margins.bottom()})
            QVERIFY(margin >= 12);
    }

    // With the default font every reading fits one page of either paper, inside the margins.
    void everyReadingFitsOnePage_data()
    {
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        for (const Sign& catalogued : signs()) {
            const QString sign = catalogued.englishName();
            QTest::addRow("%s, A4", qPrintable(sign)) << sign << QPageSize::A4;
            QTest::addRow("%s, Letter", qPrintable(sign)) << sign << QPageSize::Letter;
        }
    }

    void everyReadingFitsOnePage()
    {
        QFETCH(QString, sign);
        QFETCH(QPageSize::PageSizeId, paper);
        LaidOut laidOut(*ReadingDocument::forSign(sign), pageLayout(paper), ReadingPages::documentFont());

        QCOMPARE(laidOut.pages->pageCount(), 1);
        for (const auto& text : laidOut.pages->texts())
            QVERIFY2(laidOut.body.contains(text.rect), qPrintable(text.text));
        QVERIFY(laidOut.body.contains(laidOut.pages->pictureRect()));
    }

    // In a large font the reading takes several pages, but every caption stays on the page of its value,
    // a section's name on the page of its first caption, and a paragraph too long for a page goes on
    // over the next one, whole and with its caption on the page of its first line.
    void aCaptionNeverEndsAPageWithoutItsValue_data()
    {
        QTest::addColumn<qreal>("pointSize");
        QTest::newRow("paragraphs fit a page") << 16.0;
        QTest::newRow("paragraphs longer than a page") << 28.0;
    }

    void aCaptionNeverEndsAPageWithoutItsValue()
    {
        QFETCH(qreal, pointSize);
        const auto document = ReadingDocument::forSign(QStringLiteral("Cancer"));
        QFont large = ReadingPages::documentFont();
        large.setPointSizeF(pointSize);
        LaidOut laidOut(*document, pageLayout(QPageSize::A4), large);
        const auto& texts = laidOut.pages->texts();
        QVERIFY(laidOut.pages->pageCount() >= 2);
        for (const auto& text : texts) {
            QVERIFY(text.page >= 0 && text.page < laidOut.pages->pageCount());
            QVERIFY2(laidOut.body.contains(text.rect), qPrintable(text.text));
        }

        qsizetype next = 0;
        const auto pageOf = [&](const QString& text) {
            while (next < texts.size() && texts[next].text != text)
                ++next;
            return next < texts.size() ? texts[next++].page : -1;
        };
        for (const auto& section : document->sections()) {
            const int sectionPage = pageOf(section.name);
            for (const auto& cell : section.cells) {
                const int captionPage = pageOf(cell.caption);
                QVERIFY2(captionPage >= 0, qPrintable(cell.caption));
                QCOMPARE(pageOf(cell.value), captionPage);
                if (&cell == &section.cells.first())
                    QCOMPARE(captionPage, sectionPage);
            }
        }
        // A paragraph is one text, or one text a line, up to the next caption.
        for (const auto& trait : document->traits()) {
            const int captionPage = pageOf(trait.caption);
            QVERIFY(next < texts.size());
            QCOMPARE(texts[next].page, captionPage);
            QStringList lines;
            while (next < texts.size() && texts[next].text != QLatin1String("Negative Traits"))
                lines << texts[next++].text;
            QCOMPARE(lines.join(QLatin1Char(' ')), trait.value);
        }
    }

    // The PDF holds real text in embedded fonts: a text extractor gives back every caption and value and
    // each paragraph whole. Its title names the sign.
    void pdfGivesBackItsText_data()
    {
        QTest::addColumn<QString>("sign");
        QTest::newRow("Leo") << QStringLiteral("Leo");
        QTest::newRow("Sagittarius") << QStringLiteral("Sagittarius");
        QTest::newRow("Aquarius") << QStringLiteral("Aquarius");
    }

    void pdfGivesBackItsText()
    {
        QFETCH(QString, sign);
        const auto document = ReadingDocument::forSign(sign);
        const QString path = folder.filePath(sign + QLatin1String(".pdf"));
        QVERIFY(writeFileContent(path, readingPdf(*document)));

        const QString extracted = pdfToolOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        HALCYRA_NEEDS_PDF_TOOL(extracted, "pdftotext");
        const QString text = extracted.simplified();
        QVERIFY(text.startsWith(QLatin1String("Halcyra ") + sign.toUpper()));
        for (const auto& section : document->sections()) {
            QVERIFY(text.contains(section.name));
            for (const auto& cell : section.cells) {
                QVERIFY2(text.contains(cell.caption), qPrintable(cell.caption));
                QVERIFY2(text.contains(cell.value), qPrintable(cell.value));
            }
        }
        for (const auto& trait : document->traits()) {
            QVERIFY(text.contains(trait.caption));
            QVERIFY2(text.contains(trait.value), qPrintable(trait.value));
        }

        const QString info = pdfToolOutput(QStringLiteral("pdfinfo"), {path});
        HALCYRA_NEEDS_PDF_TOOL(info, "pdfinfo");
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Title: +Halcyra reading: %1$").arg(sign),
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(info));
        QVERIFY2(info.contains(
                     QRegularExpression(QStringLiteral("^Pages: +1$"), QRegularExpression::MultilineOption)),
                 qPrintable(info));

        // Below the two heading lines, one line per font, with "yes" in the column headed "emb".
        const QString fonts = pdfToolOutput(QStringLiteral("pdffonts"), {path});
        HALCYRA_NEEDS_PDF_TOOL(fonts, "pdffonts");
        const QStringList fontLines = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const qsizetype embedded = fontLines.value(0).indexOf(QLatin1String(" emb ")) + 1;
        QVERIFY2(embedded > 0 && fontLines.size() > 2, qPrintable(fonts));
        for (const QString& line : fontLines.mid(2))
            QVERIFY2(line.mid(embedded, 3) == QLatin1String("yes"), qPrintable(fonts));
    }

    void pictureIsAWidePageOnWhite_data()
    {
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::newRow("A4") << QPageSize::A4;
        QTest::newRow("Letter") << QPageSize::Letter;
    }

    void pictureIsAWidePageOnWhite()
    {
        QFETCH(QPageSize::PageSizeId, paper);
        const QImage picture = QImage::fromData(
            readingPng(*ReadingDocument::forSign(QStringLiteral("Pisces")), pageLayout(paper)));

        QVERIFY(!picture.isNull());
        QVERIFY(picture.width() >= 1200);
        const QSizeF page = QPageSize(paper).size(QPageSize::Millimeter);
        QCOMPARE(qRound(picture.height() * page.width() / picture.width()), qRound(page.height()));
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(picture.width() - 1, 0), QPoint(0, picture.height() - 1),
              QPoint(picture.width() - 1, picture.height() - 1)})
            QCOMPARE(picture.pixelColor(corner), QColor(Qt::white));
        // Text is drawn in black.
        bool black = false;
        for (int y = 0; y < picture.height() && !black; y += 2) {
            for (int x = 0; x < picture.width() && !black; ++x)
                black = picture.pixelColor(x, y) == QColor(Qt::black);
        }
        QVERIFY(black);
    }
};

QTEST_MAIN(TestReadingOutput)
#include "tst_readingoutput.moc"
