#include "readingpages.h"

#include "readings/drawing.h"
#include "readings/readingdocument.h"
#include "signs/signcolours.h"

#include <algorithm>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

namespace {

// Without Qt::AlignAbsolute, "left" is where a line starts: the right edge for a painter set right to left.
constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop;

constexpr QColor SwatchBorder{128, 128, 128};

// A piece too wide for its place, broken into as many lines as it needs, as Qt breaks a word it cannot
// break at a boundary.
QStringList brokenAnywhere(const QString& piece, const QFont& font, const QPaintDevice& device, qreal width)
{
    QTextLayout layout(piece, font, &device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList parts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        parts << piece.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return parts;
}

// Breaks a text into lines that fit the width, at spaces only. Qt would also break after a hyphen, and a
// PDF reader takes a line that ends in one for a word the layout divided, and drops the hyphen:
// "open-minded" would come back as "openminded". So a piece that ends in a hyphen also keeps the next
// one on its line. A piece wider than the whole width starts a line of its own and is broken wherever Qt
// finds room, between two letters if it must, so that none of it runs off the page.
QString brokenIntoLines(const QString& text, const QFont& font, const QPaintDevice& device, qreal width)
{
    const QFontMetricsF metrics(font, &device);
    QStringList pieces;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        if (!pieces.isEmpty() && pieces.constLast().endsWith(QLatin1Char('-')))
            pieces.last() += QLatin1Char(' ') + word;
        else
            pieces << word;
    }
    const qreal space = metrics.horizontalAdvance(QLatin1Char(' '));
    QString lines;
    qreal lineWidth = -1; // no line begun
    for (const QString& piece : std::as_const(pieces)) {
        const qreal pieceWidth = metrics.horizontalAdvance(piece);
        if (pieceWidth > width) {
            const QStringList parts = brokenAnywhere(piece, font, device, width);
            lines += (lineWidth < 0 ? QString() : QString(QLatin1Char('\n'))) + parts.join(QLatin1Char('\n'));
            lineWidth = metrics.horizontalAdvance(parts.constLast());
        } else if (lineWidth < 0) {
            lines += piece;
            lineWidth = pieceWidth;
        } else if (lineWidth + space + pieceWidth <= width) {
            lines += QLatin1Char(' ') + piece;
            lineWidth += space + pieceWidth;
        } else {
            lines += QLatin1Char('\n') + piece;
            lineWidth = pieceWidth;
        }
    }
    return lines;
}

QFont scaled(const QFont& font, qreal factor, bool bold)
{
    QFont result = font;
    result.setPointSizeF(font.pointSizeF() * factor);
    result.setBold(bold);
    return result;
}

} // namespace

// Builds the pages from units, the pieces that stay together: a unit that does not fit below the last
// one starts the next page.
class ReadingPages::Builder
{
public:
    Builder(ReadingPages& pages, const QPaintDevice& device, QSizeF body)
        : m_pages(pages)
        , m_device(device)
        , m_body(body)
        , m_dotsPerMillimetre(device.logicalDpiY() / 25.4)
    {}

    qreal mm(qreal millimetres) const { return millimetres * m_dotsPerMillimetre; }
    qreal width() const { return m_body.width(); }
    qreal height() const { return m_body.height(); }

    QStringList lines(qreal width, const QFont& font, const QString& text) const
    {
        return brokenIntoLines(text, font, m_device, width).split(QLatin1Char('\n'));
    }

    qreal textHeight(qreal width, const QFont& font, const QString& text) const
    {
        return broken(width, font, text).height;
    }

    // Adds wrapped text to the unit being built, at a place relative to the unit's top; gives its height.
    // Until the unit ends, its pieces have no page.
    qreal addText(qreal left, qreal top, qreal width, const QFont& font, const QString& text)
    {
        const Broken lines = broken(width, font, text);
        m_pages.m_texts.append({-1, QRectF(left, top, width, lines.height), font, text, lines.text});
        return lines.height;
    }

    void addRule(qreal top) { m_pages.m_rules.append({-1, QLineF(0, top, width(), top)}); }

    // Adds a swatch of each colour after the text added last, level with the capitals of its last line
    // and a little apart from it, or at the start of a line of their own below when they do not fit
    // there. Gives the bottom of the swatches, relative to the unit's top.
    qreal addSwatches(const QList<NamedColour>& colours)
    {
        const Text& text = m_pages.m_texts.constLast();
        if (colours.isEmpty())
            return text.rect.top();
        const QFontMetricsF metrics(text.font, &m_device);
        const qreal side = std::round(metrics.capHeight() * 1.25);
        const qreal spacing = std::round(side / 3);
        const qreal rowWidth = colours.size() * (side + spacing) - spacing;
        const QString lastLine = text.lines.section(QLatin1Char('\n'), -1);
        qreal lineTop = text.rect.top() + text.lines.count(QLatin1Char('\n')) * metrics.lineSpacing();
        qreal left = text.rect.left() + metrics.horizontalAdvance(lastLine) + std::round(side / 2);
        if (left + rowWidth > text.rect.right()) {
            lineTop += metrics.lineSpacing();
            left = text.rect.left();
        }
        const qreal top = std::round(lineTop + metrics.ascent() - metrics.capHeight() / 2 - side / 2);
        left = std::round(left);
        for (const NamedColour& colour : colours) {
            m_pages.m_swatches.append({-1, QRectF(left, top, side, side), colour.colour});
            left += side + spacing;
        }
        return top + side;
    }

    void addPicture(const QRectF& rect)
    {
        m_pages.m_pictureRect = rect;
        m_unitHasPicture = true;
    }

    // Puts the unit built since the last one on the current page, or at the top of the next when it
    // does not fit; a unit taller than a page still starts a page of its own.
    void endUnit(qreal height, qreal spaceAfter)
    {
        if (m_top > 0 && m_top + height > m_body.height()) {
            ++m_page;
            m_top = 0;
        }
        for (Text& text : m_pages.m_texts) {
            if (text.page < 0) {
                text.page = m_page;
                text.rect.translate(0, m_top);
            }
        }
        for (Rule& rule : m_pages.m_rules) {
            if (rule.page < 0) {
                rule.page = m_page;
                rule.line.translate(0, m_top);
            }
        }
        for (Swatch& swatch : m_pages.m_swatches) {
            if (swatch.page < 0) {
                swatch.page = m_page;
                // On whole pixels, so that a picture shows sharp edges.
                swatch.rect.moveTop(std::round(swatch.rect.top() + m_top));
            }
        }
        if (m_unitHasPicture) {
            m_pages.m_picturePage = m_page;
            m_pages.m_pictureRect.translate(0, m_top);
            m_unitHasPicture = false;
        }
        m_top += height + spaceAfter;
        m_pages.m_pageCount = m_page + 1;
    }

private:
    struct Broken
    {
        QString text;
        qreal height;
    };

    Broken broken(qreal width, const QFont& font, const QString& text) const
    {
        const QFontMetricsF metrics(font, &m_device);
        const QString lines = brokenIntoLines(text, font, m_device, width);
        return {lines, std::ceil(metrics.boundingRect(QRectF(0, 0, width, 1e9), TextFlags, lines).height())};
    }

    ReadingPages& m_pages;
    const QPaintDevice& m_device;
    QSizeF m_body;
    qreal m_dotsPerMillimetre;
    int m_page = 0;
    qreal m_top = 0;
    bool m_unitHasPicture = false;
};

ReadingPages::ReadingPages(const ReadingDocument& document, const QPaintDevice& device, QSizeF body,
                           QFont font)
    : m_picturePath(document.picturePath())
    , m_direction(document.direction())
{
    Builder pages(*this, device, body);
    // Shaped, so kerned and right in every script, but without the optional ligatures that Latin text
    // needs none of: a PDF gives them back as ligature characters ("ﬁ"), which a search for the word
    // they stand in does not find. Qt leaves them out under any letter spacing, even one that moves
    // nothing.
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    const QFont headingFont = scaled(font, 2.0, true);
    const QFont signFont = scaled(font, 1.6, true);
    const QFont sectionFont = scaled(font, 1.25, true);
    const QFont captionFont = scaled(font, 1.0, true);
    const qreal gap = pages.mm(4);
    const qreal width = pages.width();

    // The heading and the sign's name, with the sign's picture beside them.
    const qreal pictureSide = std::min(pages.mm(28), width / 4);
    const qreal textWidth = width - pictureSide - gap;
    const qreal headingHeight = pages.addText(0, 0, textWidth, headingFont, ReadingDocument::heading());
    const qreal signTop = headingHeight + pages.mm(1);
    const qreal signHeight =
        pages.addText(0, signTop, textWidth, signFont, document.shownSignName().toUpper());
    qreal textBottom = signTop + signHeight;
    if (!document.cuspNote().isEmpty()) {
        const qreal noteTop = textBottom + pages.mm(2);
        textBottom = noteTop + pages.addText(0, noteTop, textWidth, font, document.cuspNote());
    }
    pages.addPicture(QRectF(width - pictureSide, 0, pictureSide, pictureSide));
    const qreal ruleTop = std::max(textBottom, pictureSide) + pages.mm(3);
    pages.addRule(ruleTop);
    pages.endUnit(ruleTop, pages.mm(5));

    // Each caption with its value beside it. A section's name stays with the section's first value.
    const qreal captionWidth = std::round(width * 0.34);
    const qreal valueLeft = captionWidth + gap;
    for (const ReadingDocument::Section& section : document.sections()) {
        qreal top = pages.addText(0, 0, width, sectionFont, section.name) + pages.mm(2);
        for (qsizetype c = 0; c < section.cells.size(); ++c) {
            const ReadingDocument::Cell& cell = section.cells[c];
            const qreal captionHeight = pages.addText(0, top, captionWidth, captionFont, cell.caption);
            const qreal valueHeight = pages.addText(valueLeft, top, width - valueLeft, font, cell.value);
            const qreal swatchesBottom = pages.addSwatches(cell.colours);
            const qreal height = std::max({captionHeight, valueHeight, swatchesBottom - top});
            const bool last = c + 1 == section.cells.size();
            pages.endUnit(top + height, last ? pages.mm(5) : pages.mm(1.2));
            top = 0;
        }
    }

    // The two trait paragraphs side by side, as in the window, each under its caption.
    const qreal traitWidth = (width - gap * 2) / 2;
    // Both paragraphs start below the taller caption, which in a long language may take two lines.
    qreal traitTop = 0;
    for (const ReadingDocument::Cell& trait : document.traits())
        traitTop = std::max(traitTop, pages.textHeight(traitWidth, sectionFont, trait.caption) + pages.mm(2));
    qreal traitsHeight = 0;
    for (const ReadingDocument::Cell& trait : document.traits())
        traitsHeight = std::max(traitsHeight, traitTop + pages.textHeight(traitWidth, font, trait.value));
    if (traitsHeight <= pages.height()) {
        for (int t = 0; t < 2; ++t) {
            const ReadingDocument::Cell& trait = document.traits()[t];
            const qreal left = t * (traitWidth + gap * 2);
            pages.addText(left, 0, traitWidth, sectionFont, trait.caption);
            pages.addText(left, traitTop, traitWidth, font, trait.value);
        }
        pages.endUnit(traitsHeight, 0);
    } else {
        // Too long for one page: one below the other, each line on its own, so that a paragraph goes on
        // over the next page; its caption stays with its first line.
        for (const ReadingDocument::Cell& trait : document.traits()) {
            qreal top = pages.addText(0, 0, width, sectionFont, trait.caption) + pages.mm(2);
            for (const QString& line : pages.lines(width, font, trait.value)) {
                pages.endUnit(top + pages.addText(0, top, width, font, line), 0);
                top = 0;
            }
            pages.endUnit(0, pages.mm(5));
        }
    }
    m_ruleWidth = pages.mm(0.35);
    m_swatchBorderWidth = pages.mm(0.2);
    // Laid out left to right and then turned around, so that both directions break the same lines and
    // break the pages in the same places.
    if (m_direction == Qt::RightToLeft)
        mirror(width);
}

void ReadingPages::mirror(qreal width)
{
    const auto mirrored = [width](const QRectF& rect) {
        return QRectF(width - rect.right(), rect.top(), rect.width(), rect.height());
    };
    for (Text& text : m_texts)
        text.rect = mirrored(text.rect);
    for (Rule& rule : m_rules)
        rule.line = QLineF(width - rule.line.x2(), rule.line.y2(), width - rule.line.x1(), rule.line.y1());
    for (Swatch& swatch : m_swatches)
        swatch.rect = mirrored(swatch.rect);
    m_pictureRect = mirrored(m_pictureRect);
}

QFont ReadingPages::documentFont()
{
    QFont font = QGuiApplication::font();
    font.setPointSizeF(9);
    return font;
}

void ReadingPages::paintPage(QPainter& painter, int page) const
{
    painter.save();
    // The texts' direction, and the edge of their places they start from: the left one left to right,
    // the right one right to left.
    painter.setLayoutDirection(m_direction);
    painter.setPen(QPen(Qt::black, m_ruleWidth));
    for (const Rule& rule : m_rules) {
        if (rule.page == page)
            painter.drawLine(rule.line);
    }
    for (const Text& text : m_texts) {
        if (text.page == page) {
            painter.setFont(text.font);
            painter.drawText(text.rect, TextFlags, text.lines);
        }
    }
    // Filled and outlined rectangles, so that a PDF holds them as shapes. The grey outline shows white
    // and pale colours on white paper.
    painter.setPen(QPen(SwatchBorder, m_swatchBorderWidth));
    painter.setBrush(Qt::NoBrush);
    for (const Swatch& swatch : m_swatches) {
        if (swatch.page == page) {
            painter.fillRect(swatch.rect, swatch.colour);
            painter.drawRect(swatch.rect);
        }
    }
    if (m_picturePage == page) {
        // A drawing may reach past its frame, which the window cuts off as well.
        painter.setClipRect(m_pictureRect);
        Drawing::play(painter, Drawing::recording(m_picturePath), m_pictureRect, Qt::KeepAspectRatio);
    }
    painter.restore();
}
