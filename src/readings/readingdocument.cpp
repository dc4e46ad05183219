#include "readingdocument.h"

#include "signs/cuspnote.h"
#include "signs/readingcaptions.h"
#include "signs/signcatalogue.h"
#include "signs/signcolours.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace {

template <std::size_t N>
ReadingDocument::Section section(const char* name, const ReadingCaptions::Caption (&captions)[N],
                                 const Sign& sign)
{
    ReadingDocument::Section section{ReadingCaptions::shown(name), {}};
    for (const auto& [value, caption] : captions) {
        // The colours go by the English names the colour table knows.
        section.cells.append(
            {ReadingCaptions::shown(caption), sign.shownValue(value),
             namesColours(value) ? cellColours(sign.englishValue(value)) : QList<NamedColour>()});
    }
    return section;
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// A square of the colour, as spaces on the colour's background: mail programs keep an inline background
// where they drop the sizes of an empty element. The grey border shows white and pale colours on white
// paper. A screen reader skips it, as the value it stands beside names the colour already.
QString swatch(const NamedColour& colour)
{
    return QStringLiteral("<span title=\"%1\" aria-hidden=\"true\" style=\"background-color: %2; "
                          "border: 1px solid #808080; font-family: monospace\">&nbsp;&nbsp;</span>")
        .arg(escaped(shownColourName(colour.name)), colour.colour.name());
}

} // namespace

ReadingDocument::ReadingDocument(const Reading& reading)
    : m_reading(reading)
    , m_shownSignName(reading.sign->shownName())
    , m_cuspNote(reading.cusp ? ::cuspNote(*reading.cusp) : QString())
    , m_picturePath(reading.sign->picture())
    , m_direction(QGuiApplication::isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight)
    , m_sections{section(ReadingCaptions::DesignPageName, ReadingCaptions::DesignPage, *reading.sign),
                 section(ReadingCaptions::SunSignPageName, ReadingCaptions::SunSignPage, *reading.sign)}
{
    for (const Trait trait : {Trait::Positive, Trait::Negative})
        m_traits[int(trait)] = {ReadingCaptions::shown(ReadingCaptions::Traits[int(trait)]),
                                reading.sign->shownTraits(trait),
                                {}};
}

QString ReadingDocument::title() const
{
    return QCoreApplication::translate("ReadingDocument", "Halcyra reading: %1").arg(m_shownSignName);
}

QString ReadingDocument::plainText() const
{
    QString text = heading() + QLatin1Char('\n');
    if (!m_cuspNote.isEmpty())
        text += QLatin1Char('\n') + m_cuspNote + QLatin1Char('\n');
    for (const Section& section : m_sections) {
        text += QLatin1Char('\n');
        for (const Cell& cell : section.cells)
            text += cell.caption + QLatin1String(": ") + cell.value + QLatin1Char('\n');
    }
    for (const Cell& trait : m_traits)
        text += QLatin1Char('\n') + trait.caption + QLatin1Char('\n') + trait.value + QLatin1Char('\n');
    return text;
}

QString ReadingDocument::html() const
{
    const bool rightToLeft = m_direction == Qt::RightToLeft;
    // The direction set on the root reaches every element, tables included, where a browser or a mail
    // program then lays the captions right of their values and the swatches left of theirs.
    QString html =
        QStringLiteral("<html%1><head><meta charset=\"utf-8\"><title>%2</title></head>"
                       "<body style=\"color: black; background: white\">\n<h1>%3</h1>\n<h2>%4</h2>\n")
            .arg(rightToLeft ? QStringLiteral(" dir=\"rtl\"") : QString(), escaped(title()),
                 escaped(heading()), escaped(m_shownSignName.toUpper()));
    // An alignment attribute is not mirrored: it names the side.
    const QString captionAlignment = rightToLeft ? QStringLiteral("right") : QStringLiteral("left");
    if (!m_cuspNote.isEmpty())
        html += QStringLiteral("<p>%1</p>\n").arg(escaped(m_cuspNote));
    for (const Section& section : m_sections) {
        html += QStringLiteral("<h3>%1</h3>\n<table>\n").arg(escaped(section.name));
        for (const Cell& cell : section.cells) {
            QString value = escaped(cell.value);
            for (const NamedColour& colour : cell.colours)
                value += QLatin1Char(' ') + swatch(colour);
            html += QStringLiteral("<tr><th align=\"%1\" valign=\"top\">%2</th><td>%3</td></tr>\n")
                        .arg(captionAlignment, escaped(cell.caption), value);
        }
        html += QLatin1String("</table>\n");
    }
    for (const Cell& trait : m_traits)
        html += QStringLiteral("<h3>%1</h3>\n<p>%2</p>\n").arg(escaped(trait.caption), escaped(trait.value));
    return html + QLatin1String("</body></html>\n");
}
