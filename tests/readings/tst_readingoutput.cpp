#include "pdftools.h"
#include "readings/indexedpage.h"
#include "readings/readingdocument.h"
#include "readings/readingoutput.h"
#include "readings/readingpages.h"
#include "signreadings.h"
#include "signs/signcatalogue.h"
#include "testfiles.h"
#include "textshaping.h"
#include "timezone.h"

#include <algorithm>
#include <optional>
#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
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

// Where each line of a text is drawn: as wide as its letters, a line's height high.
QList<QRectF> lineRects(const ReadingPages::Text& text, const QPaintDevice& device)
{
    const QFontMetricsF metrics(text.font, &device);
    QList<QRectF> rects;
    qreal top = text.rect.top();
    for (const QString& line : text.lines.split(QLatin1Char('\n'))) {
        rects << QRectF(text.rect.left(), top, metrics.horizontalAdvance(line), metrics.height());
        top += metrics.lineSpacing();
    }
    return rects;
}

constexpr int ShownDotsPerInch = 150;

// The reading as it is seen at 150 dots per inch, the picture and the PNG as they are and the PDF as a PDF
// reader draws it, with the layout that placed its pieces: a null image when it could not be drawn.
struct ShownReading
{
    QImage image;
    std::optional<ReadingPages> pages;
    qreal scale = 1;
    QPointF origin; // of the page's body

    // Where a piece the layout placed is seen in the image.
    QRectF place(const QRectF& laidOut) const
    {
        return QRectF(laidOut.topLeft() * scale + origin, laidOut.size() * scale);
    }
};

ShownReading shownReading(const ReadingDocument& document, const QString& output, const QPageLayout& layout,
                          const QString& pdfPath)
{
    ShownReading shown;
    shown.origin = layout.paintRectPixels(ShownDotsPerInch).topLeft();
    if (output == QLatin1String("PDF")) {
        if (!writeFileContent(pdfPath, readingPdf(document, layout)))
            return shown;
        pdfToolOutput(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
                       QString::number(ShownDotsPerInch), pdfPath, pdfPath});
        shown.image = QImage(pdfPath + QLatin1String(".png"));
        const LaidOut laidOut(document, layout, ReadingPages::documentFont());
        shown.pages = laidOut.pages;
        shown.scale = qreal(ShownDotsPerInch) / laidOut.writer.resolution();
        return shown;
    }
    shown.image = output == QLatin1String("PNG") ? QImage::fromData(readingPng(document, layout))
                                                 : readingPicture(document, layout);
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(shown.image.dotsPerMeterX());
    probe.setDotsPerMeterY(shown.image.dotsPerMeterY());
    shown.pages.emplace(document, probe, layout.paintRectPixels(ShownDotsPerInch).size());
    return shown;
}

// A text's words, without the punctuation between them.
QStringList wordsOf(const QString& text)
{
    static const QRegularExpression notWord(QStringLiteral("\\W+"));
    return text.split(notWord, Qt::SkipEmptyParts);
}

// Words between spaces, in which a search finds whole words only.
QString spaced(const QStringList& words)
{
    return QLatin1Char(' ') + words.join(QLatin1Char(' ')) + QLatin1Char(' ');
}

} // namespace

class TestReadingOutput : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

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
        LaidOut laidOut(*documentOf(sign), pageLayout(paper), ReadingPages::documentFont());

        QCOMPARE(laidOut.pages->pageCount(), 1);
        for (const auto& text : laidOut.pages->texts())
            QVERIFY2(laidOut.body.contains(text.rect), qPrintable(text.text));
        QVERIFY(laidOut.body.contains(laidOut.pages->pictureRect()));
        // The swatches lie in the space after their value, clear of every text and of the picture.
        QVERIFY(!laidOut.pages->swatches().isEmpty());
        for (const auto& swatch : laidOut.pages->swatches()) {
            QVERIFY(laidOut.body.contains(swatch.rect));
            QVERIFY(!swatch.rect.intersects(laidOut.pages->pictureRect()));
            for (const auto& text : laidOut.pages->texts()) {
                for (const QRectF& line : lineRects(text, laidOut.writer))
                    QVERIFY2(!swatch.rect.intersects(line), qPrintable(text.text));
            }
        }
    }

    // In a large font the reading takes several pages, but every caption stays on the page of its value,
    // a section's name on the page of its first caption, and a paragraph too long for a page goes on
    // over the next one, whole and with its caption on the page of its first line. A word wider than its
    // place ("Compatibility" from 28 points) is broken over lines rather than run into the next place.
    void aCaptionNeverEndsAPageWithoutItsValue_data()
    {
        QTest::addColumn<qreal>("pointSize");
        QTest::newRow("paragraphs fit a page") << 16.0;
        QTest::newRow("paragraphs longer than a page") << 28.0;
    }

    void aCaptionNeverEndsAPageWithoutItsValue()
    {
        QFETCH(qreal, pointSize);
        const auto document = documentOf(QStringLiteral("Cancer"));
        QFont large = ReadingPages::documentFont();
        large.setPointSizeF(pointSize);
        LaidOut laidOut(*document, pageLayout(QPageSize::A4), large);
        const auto& texts = laidOut.pages->texts();
        QVERIFY(laidOut.pages->pageCount() >= 2);
        for (const auto& text : texts) {
            QVERIFY(text.page >= 0 && text.page < laidOut.pages->pageCount());
            QVERIFY2(laidOut.body.contains(text.rect), qPrintable(text.text));
            QCOMPARE(QString(text.lines).remove(QRegularExpression(QStringLiteral("\\s"))),
                     QString(text.text).remove(QRegularExpression(QStringLiteral("\\s"))));
            for (const QRectF& line : lineRects(text, laidOut.writer))
                QVERIFY2(line.right() <= text.rect.right(), qPrintable(text.lines));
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

    // Every text of the document is shaped, as print, the PDF and the picture all lay it out: kerned, and
    // with its letters joined where it is Arabic. The note of a reading on the cusp too.
    void everyTextIsShaped_data()
    {
        QTest::addColumn<QDate>("birthDate"); // none for a saved reading's sign, Leo
        QTest::newRow("Leo") << QDate();
        QTest::newRow("on the cusp") << QDate(1990, 10, 23);
    }

    void everyTextIsShaped()
    {
        QFETCH(QDate, birthDate);
        if (!TextShaping::canBeTold())
            QSKIP("No font here joins Arabic letters or kerns Latin ones");
        const ReadingDocument document = birthDate.isValid() ? ReadingDocument(readingForBirthDate(birthDate))
                                                             : *documentOf(QStringLiteral("Leo"));
        QCOMPARE(document.cuspNote().isEmpty(), !birthDate.isValid());
        const LaidOut laidOut(document, pageLayout(QPageSize::A4), ReadingPages::documentFont());

        QVERIFY(!laidOut.pages->texts().isEmpty());
        for (const auto& text : laidOut.pages->texts()) {
            const QStringList unshaped = TextShaping::unshapedProbes(text.font, &laidOut.writer);
            QVERIFY2(unshaped.isEmpty(), qPrintable(QStringLiteral("%1 sets %2 unshaped")
                                                        .arg(text.text, unshaped.join(QLatin1String(", ")))));
        }
    }

    // The PDF holds real text in embedded fonts: a text extractor gives back every caption and value and
    // each paragraph whole, and the note of a reading on the cusp. Its title names the sign.
    //
    // Right to left, a line of these Latin texts still holds its words in order, but a full stop or a
    // bracket at either end of a paragraph stands where the right-to-left order puts it, at the left end
    // of its line: there the words are compared, and nothing else.
    void pdfGivesBackItsText_data()
    {
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QDate>("birthDate"); // none for a saved reading's sign
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("Leo") << QStringLiteral("Leo") << QDate() << Qt::LeftToRight;
        QTest::newRow("Sagittarius") << QStringLiteral("Sagittarius") << QDate() << Qt::LeftToRight;
        QTest::newRow("Aquarius") << QStringLiteral("Aquarius") << QDate() << Qt::LeftToRight;
        QTest::newRow("Scorpio on the cusp")
            << QStringLiteral("Scorpio") << QDate(1990, 10, 23) << Qt::LeftToRight;
        QTest::newRow("Sagittarius, right to left")
            << QStringLiteral("Sagittarius") << QDate() << Qt::RightToLeft;
        QTest::newRow("Scorpio on the cusp, right to left")
            << QStringLiteral("Scorpio") << QDate(1990, 10, 23) << Qt::RightToLeft;
    }

    void pdfGivesBackItsText()
    {
        QFETCH(QString, sign);
        QFETCH(QDate, birthDate);
        QFETCH(Qt::LayoutDirection, direction);
        QGuiApplication::setLayoutDirection(direction);
        // Six hours behind UTC, that day's noon comes after the Sun passed into Scorpio.
        useTimeZone("XST+6");
        const auto document = birthDate.isValid()
                                  ? std::optional(ReadingDocument(readingForBirthDate(birthDate)))
                                  : documentOf(sign);
        QCOMPARE(document->sign().englishName(), sign);
        QCOMPARE(document->cuspNote().isEmpty(), !birthDate.isValid());
        const QString path = folder.filePath(sign + QLatin1String(".pdf"));
        QVERIFY(writeFileContent(path, readingPdf(*document)));

        const QString extracted = pdfToolOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        HALCYRA_NEEDS_PDF_TOOL(extracted, "pdftotext");
        QVERIFY(extracted.simplified().startsWith(QLatin1String("Halcyra ") + sign.toUpper()));
        const auto comparable = [direction](const QString& piece) {
            if (direction == Qt::LeftToRight)
                return piece.simplified();
            // A list of numbers, which holds no letter, takes the paragraph's direction: read off from
            // the left, it gives the last number first.
            static const QRegularExpression letter(QStringLiteral("\\p{L}"));
            QStringList words = wordsOf(piece);
            if (!piece.contains(letter))
                std::reverse(words.begin(), words.end());
            return spaced(words);
        };
        const QString text =
            direction == Qt::LeftToRight ? extracted.simplified() : spaced(wordsOf(extracted));
        if (birthDate.isValid())
            QVERIFY2(text.contains(comparable(document->cuspNote())), qPrintable(text));
        for (const auto& section : document->sections()) {
            QVERIFY(text.contains(comparable(section.name)));
            for (const auto& cell : section.cells) {
                QVERIFY2(text.contains(comparable(cell.caption)), qPrintable(cell.caption));
                QVERIFY2(text.contains(comparable(cell.value)), qPrintable(cell.value));
            }
        }
        for (const auto& trait : document->traits()) {
            QVERIFY(text.contains(comparable(trait.caption)));
            QVERIFY2(text.contains(comparable(trait.value)), qPrintable(trait.value));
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

    // Right to left, the pages are the mirror image of the pages left to right: the same lines broken at the
    // same places on the same pages, each caption right of its value, the swatches left of the value they
    // follow, the positive traits on the right and the sign's drawing on the left.
    void rightToLeftPagesAreTheMirrorImage()
    {
        useTimeZone("XST-2");
        const Reading onTheCusp = readingForBirthDate(QDate(1990, 10, 23));
        const QPageLayout layout = pageLayout(QPageSize::A4);
        const ReadingDocument leftToRight(onTheCusp);
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const ReadingDocument rightToLeft(onTheCusp);
        const LaidOut ltr(leftToRight, layout, ReadingPages::documentFont());
        const LaidOut rtl(rightToLeft, layout, ReadingPages::documentFont());
        const qreal width = ltr.body.width();
        const auto mirrored = [width](const QRectF& rect) {
            return QRectF(width - rect.right(), rect.top(), rect.width(), rect.height());
        };

        QCOMPARE(ltr.pages->direction(), Qt::LeftToRight);
        QCOMPARE(rtl.pages->direction(), Qt::RightToLeft);
        QCOMPARE(rtl.pages->pageCount(), ltr.pages->pageCount());
        QCOMPARE(rtl.pages->texts().size(), ltr.pages->texts().size());
        for (qsizetype t = 0; t < ltr.pages->texts().size(); ++t) {
            const auto& was = ltr.pages->texts()[t];
            const auto& is = rtl.pages->texts()[t];
            QCOMPARE(is.lines, was.lines);
            QCOMPARE(is.page, was.page);
            QCOMPARE(is.rect, mirrored(was.rect));
        }
        QCOMPARE(rtl.pages->swatches().size(), ltr.pages->swatches().size());
        for (qsizetype s = 0; s < ltr.pages->swatches().size(); ++s)
            QCOMPARE(rtl.pages->swatches()[s].rect, mirrored(ltr.pages->swatches()[s].rect));
        QCOMPARE(rtl.pages->picturePage(), ltr.pages->picturePage());
        QCOMPARE(rtl.pages->pictureRect(), mirrored(ltr.pages->pictureRect()));

        // What the mirror means for the reader, said once outright.
        const auto textRect = [&rtl](const QString& text) {
            for (const auto& laidOut : rtl.pages->texts()) {
                if (laidOut.text == text)
                    return laidOut.rect;
            }
            return QRectF();
        };
        const auto& lucky = rightToLeft.sections()[1].cells[4];
        QCOMPARE(lucky.caption, QStringLiteral("Lucky Color"));
        QVERIFY(textRect(lucky.caption).left() > textRect(lucky.value).right());
        QCOMPARE(textRect(lucky.caption).right(), width);
        QVERIFY(rtl.pages->pictureRect().right() < textRect(ReadingDocument::heading()).left());
        QCOMPARE(rtl.pages->pictureRect().left(), 0.0);
        QVERIFY(textRect(rightToLeft.traits()[0].caption).left() >
                textRect(rightToLeft.traits()[1].caption).right());
    }

    // So they are seen: in the picture and in the PDF as a reader draws it, the sign's drawing is in the
    // half of the page it is laid out in, and each text starts from the edge of its place that its
    // direction starts from, the right one right to left.
    void outputsRunInTheDocumentsDirection_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        for (const char* output : {"picture", "PDF"}) {
            QTest::addRow("%s, left to right", output) << QString::fromLatin1(output) << Qt::LeftToRight;
            QTest::addRow("%s, right to left", output) << QString::fromLatin1(output) << Qt::RightToLeft;
        }
    }

    void outputsRunInTheDocumentsDirection()
    {
        QFETCH(QString, output);
        QFETCH(Qt::LayoutDirection, direction);
        QGuiApplication::setLayoutDirection(direction);
        const bool rightToLeft = direction == Qt::RightToLeft;
        const QPageLayout layout = pageLayout(QPageSize::A4);
        const ShownReading shown = shownReading(*documentOf(QStringLiteral("Leo")), output, layout,
                                                folder.filePath(QStringLiteral("Leo-direction.pdf")));
        QVERIFY2(!shown.image.isNull(), "not drawn; for a PDF, pdftoppm from poppler-utils may be missing");
        const QImage& image = shown.image;
        const QRect body = layout.paintRectPixels(ShownDotsPerInch);

        // The drawing's colours, in the rows it takes; the texts beside it are black on white.
        int left = 0;
        int right = 0;
        const QRectF drawing = shown.place(shown.pages->pictureRect());
        for (int y = qFloor(drawing.top()); y < qCeil(drawing.bottom()); ++y) {
            for (int x = body.left(); x <= body.right(); ++x) {
                if (!qIsGray(image.pixel(x, y)))
                    ++(x < body.center().x() ? left : right);
            }
        }
        QVERIFY2(rightToLeft ? left > 1000 && right == 0 : right > 1000 && left == 0,
                 qPrintable(QStringLiteral("%1 coloured pixels left, %2 right").arg(left).arg(right)));

        // Ink reaches within a pixel or two of the starting edge, whatever lies at the other end.
        constexpr int Reach = 4;
        for (const auto& text : shown.pages->texts()) {
            const QRect place = shown.place(text.rect).toAlignedRect().intersected(image.rect());
            int first = place.right() + 1; // the inked column nearest the starting edge
            for (int y = place.top(); y <= place.bottom(); ++y) {
                for (int x = place.left(); x <= place.right(); ++x) {
                    const int column = rightToLeft ? place.right() + place.left() - x : x;
                    if (qGray(image.pixel(column, y)) < 128) {
                        first = std::min(first, x - place.left());
                        break;
                    }
                }
            }
            QVERIFY2(first <= Reach,
                     qPrintable(QStringLiteral("%1 starts %2 pixels in").arg(text.text).arg(first)));
        }
    }

    // Beside each value that names colours, a swatch of each in the order named: the design favourite,
    // the other favourites, the lucky colour. Each is exactly the colour it names, as on screen and in the
    // palette: in the picture, in its PNG for every sign, however few pixels a swatch has against the
    // drawing's colours and whether it is grey or not, and in the PDF as drawn shapes, not pictures, which
    // a PDF reader draws at the same places. A grey border sets them apart from the paper.
    void swatchesShowTheColoursNamed_data()
    {
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QList<QColor>>("colours");
        QTest::addColumn<QString>("output");
        const QColor burgundy(128, 0, 32);
        const QColor silver(192, 192, 192);
        const QColor gold(255, 215, 0);
        const QMap<QString, QList<QColor>> named{
            {QStringLiteral("Scorpio"), {burgundy, Qt::black, Qt::white, burgundy, Qt::black}},
            {QStringLiteral("Cancer"), {silver, QColor(204, 204, 255), QColor(234, 224, 200), silver}},
            {QStringLiteral("Leo"), {gold, QColor(255, 0, 0), QColor(128, 0, 128), gold}},
        };
        for (const auto& [sign, colours] : named.asKeyValueRange()) {
            for (const char* output : {"picture", "PDF"})
                QTest::addRow("%s, %s", qPrintable(sign), output)
                    << sign << colours << QString::fromLatin1(output);
        }
        for (const Sign& catalogued : signs()) {
            const QString sign = catalogued.englishName();
            QList<QColor> colours = named.value(sign);
            const auto document = documentOf(sign);
            if (colours.isEmpty()) {
                for (const auto& section : document->sections()) {
                    for (const auto& cell : section.cells) {
                        for (const NamedColour& colour : cell.colours)
                            colours << colour.colour;
                    }
                }
            }
            QTest::addRow("%s, PNG", qPrintable(sign)) << sign << colours << QStringLiteral("PNG");
        }
    }

    void swatchesShowTheColoursNamed()
    {
        QFETCH(QString, sign);
        QFETCH(QList<QColor>, colours);
        QFETCH(QString, output);
        const bool pdf = output == QLatin1String("PDF");
        const auto document = documentOf(sign);
        const QPageLayout layout = pageLayout(QPageSize::A4);
        const QString path = folder.filePath(sign + QLatin1String("-swatches.pdf"));
        const ShownReading seen = shownReading(*document, output, layout, path);
        const QImage& shown = seen.image;
        QVERIFY2(!shown.isNull(), "not drawn; for a PDF, pdftoppm from poppler-utils may be missing");
        if (pdf) {
            const QString images =
                pdfToolOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
            HALCYRA_NEEDS_PDF_TOOL(images, "pdfimages");
            // Two heading lines and no image.
            QCOMPARE(images.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 2);
        }
        QList<QRectF> swatches; // where they are shown
        for (const auto& swatch : seen.pages->swatches())
            swatches << seen.place(swatch.rect);

        QCOMPARE(swatches.size(), colours.size());
        for (qsizetype s = 0; s < swatches.size(); ++s) {
            const QRectF& swatch = swatches[s];
            const QColor centre = shown.pixelColor(swatch.center().toPoint());
            QVERIFY2(
                centre == colours[s],
                qPrintable(
                    QStringLiteral("swatch %1 is %2, not %3").arg(s).arg(centre.name(), colours[s].name())));
            // The picture's swatches lie on whole pixels, and their border reaches into the pixels around.
            if (!pdf) {
                const QPoint outside(qRound(swatch.left()) - 1, qRound(swatch.center().y()));
                QVERIFY2(shown.pixelColor(outside) != QColor(Qt::white),
                         qPrintable(QStringLiteral("swatch %1 has no border").arg(s)));
            }
        }
    }

    // The PNG holds the picture as a palette, which packs fast: the paper and the text to within 2 in 255,
    // and the shading of the sign's drawing close to it.
    void pngKeepsThePicture_data()
    {
        QTest::addColumn<QString>("sign");
        QTest::newRow("Scorpio") << QStringLiteral("Scorpio");
        QTest::newRow("Cancer") << QStringLiteral("Cancer");
        QTest::newRow("Leo") << QStringLiteral("Leo");
    }

    void pngKeepsThePicture()
    {
        QFETCH(QString, sign);
        const auto document = documentOf(sign);
        const QImage painted = readingPicture(*document);
        const QImage png = QImage::fromData(readingPng(*document)).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(png.size(), painted.size());
        QCOMPARE(png.dotsPerMeterX(), painted.dotsPerMeterX());

        int greyFarthest = 0;
        int colourFarthest = 0;
        qint64 colourDistance = 0;
        qint64 colourPixels = 0;
        for (int y = 0; y < painted.height(); ++y) {
            const auto* was = reinterpret_cast<const QRgb*>(painted.constScanLine(y));
            const auto* is = reinterpret_cast<const QRgb*>(png.constScanLine(y));
            for (int x = 0; x < painted.width(); ++x) {
                const int distance =
                    std::max({qAbs(qRed(was[x]) - qRed(is[x])), qAbs(qGreen(was[x]) - qGreen(is[x])),
                              qAbs(qBlue(was[x]) - qBlue(is[x]))});
                if (qIsGray(was[x])) {
                    greyFarthest = std::max(greyFarthest, distance);
                } else {
                    colourFarthest = std::max(colourFarthest, distance);
                    colourDistance += distance;
                    ++colourPixels;
                }
            }
        }
        QVERIFY2(greyFarthest <= 2, qPrintable(QString::number(greyFarthest)));
        QVERIFY(colourPixels > 10000); // the drawing
        QVERIFY2(colourFarthest <= 40, qPrintable(QString::number(colourFarthest)));
        QVERIFY2(colourDistance <= 3 * colourPixels,
                 qPrintable(QString::number(double(colourDistance) / double(colourPixels))));
    }

    // A page of few colours, such as one whose drawing is flat, keeps every one of them exactly.
    void aPageOfFewColoursKeepsThemExactly()
    {
        QImage page(256, 4, QImage::Format_RGB32);
        for (int x = 0; x < page.width(); ++x) {
            page.setPixel(x, 0, qRgb(x, x, x));
            page.setPixel(x, 1, qRgb(x, 255 - x, 128)); // 256 colours, each once: shared out
            page.setPixel(x, 2, x % 3 == 0 ? qRgb(128, 0, 32) : qRgb(204, 204, 255));
            page.setPixel(x, 3, qRgb(x % 190, 7, 9)); // 190 colours
        }
        QCOMPARE(indexedPage(page.convertToFormat(QImage::Format_ARGB32)), QImage());

        QImage lastRows = page.copy(0, 2, 256, 2);
        const QImage few = indexedPage(lastRows);
        QCOMPARE(few.format(), QImage::Format_Indexed8);
        QCOMPARE(few.convertToFormat(QImage::Format_RGB32), lastRows);

        const QImage many = indexedPage(page).convertToFormat(QImage::Format_RGB32);
        for (int x = 0; x < page.width(); ++x)
            QVERIFY(qAbs(qRed(many.pixel(x, 0)) - x) <= 2 && qIsGray(many.pixel(x, 0)));
        QCOMPARE(many.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(many.pixel(255, 0), qRgb(255, 255, 255));
        // The most used colours stay exact.
        QCOMPARE(many.copy(0, 2, 256, 1), page.copy(0, 2, 256, 1));
    }

    // Colours asked for stay exact however few pixels show them among many others, a grey between the
    // grey levels too; without asking, they are rounded.
    void coloursAskedForStayExact()
    {
        const QRgb silver = qRgb(192, 192, 192);
        const QRgb rare = qRgb(17, 100, 180);
        QImage page(256, 66, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < page.width(); ++x)
                page.setPixel(x, y, qRgb(x, y * 4, 255 - x)); // a drawing's shading
        }
        for (int x = 0; x < page.width(); ++x) {
            page.setPixel(x, 64, x < 8 ? rare : qRgb(255, 255, 255));
            page.setPixel(x, 65, x < 8 ? silver : qRgb(0, 0, 0));
        }

        const auto shown = [&page](const QList<QRgb>& exact) {
            const QImage indexed = indexedPage(page, exact).convertToFormat(QImage::Format_RGB32);
            return QList<QRgb>{indexed.pixel(0, 64), indexed.pixel(0, 65)};
        };
        QCOMPARE(shown({rare, silver, rare}), (QList<QRgb>{rare, silver}));
        QVERIFY(shown({}) != (QList<QRgb>{rare, silver}));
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
        const QImage picture =
            QImage::fromData(readingPng(*documentOf(QStringLiteral("Pisces")), pageLayout(paper)));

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
