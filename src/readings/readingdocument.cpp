#include "readingdocument.h"

#include "signs/modhalcyra.h"
#include "signs/readingcaptions.h"
#include "signs/resultpages.h"

namespace {

// Takes down what the sign operations would write into the result window, so the document holds
// exactly the texts the window shows.
class WrittenPages : public ResultPages
{
public:
    std::array<QString, 17> results;
    std::array<QString, 2> traits;

    void setResultText(int index, const QString& text) override { results.at(index) = text; }
    void setTraitsText(int index, const QString& text) override { traits.at(index) = text; }
    void setSignPicture(int) override {}
};

template <std::size_t N>
ReadingDocument::Section section(const char* name, const ReadingCaptions::Caption (&captions)[N],
                                 const WrittenPages& pages)
{
    ReadingDocument::Section section{QLatin1String(name), {}};
    for (const auto& [valueIndex, caption] : captions)
        section.cells.append({QLatin1String(caption), pages.results.at(valueIndex)});
    return section;
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

std::optional<ReadingDocument> ReadingDocument::forSign(const QString& signName)
{
    WrittenPages pages;
    bool written = false;
    const modHalcyra::PagesAccess access = [&]() -> ResultPages& {
        written = true;
        return pages;
    };
    modHalcyra signs;
    signs.ShowSunSignDetails(signName, access);
    signs.ShowDesignDetails(signName, access);
    if (!written)
        return std::nullopt;

    ReadingDocument document;
    document.m_signName = signName;
    document.m_sections = {section(ReadingCaptions::DesignPageName, ReadingCaptions::DesignPage, pages),
                           section(ReadingCaptions::SunSignPageName, ReadingCaptions::SunSignPage, pages)};
    for (std::size_t i = 0; i < document.m_traits.size(); ++i)
        document.m_traits[i] = {QLatin1String(ReadingCaptions::Traits[i]), pages.traits[i]};
    return document;
}

QString ReadingDocument::title() const
{
    return QStringLiteral("Halcyra reading: %1").arg(m_signName);
}

QString ReadingDocument::picturePath() const
{
    // The drawings are named after the signs, in small letters.
    return QStringLiteral(":/signs/%1.svg").arg(m_signName.toLower());
}

QString ReadingDocument::plainText() const
{
    QString text = heading() + QLatin1Char('\n');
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
    QString html =
        QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                       "<body style=\"color: black; background: white\">\n<h1>%2</h1>\n<h2>%3</h2>\n")
            .arg(escaped(title()), escaped(heading()), escaped(m_signName.toUpper()));
    for (const Section& section : m_sections) {
        html += QStringLiteral("<h3>%1</h3>\n<table>\n").arg(escaped(section.name));
        for (const Cell& cell : section.cells)
            html += QStringLiteral("<tr><th align=\"left\" valign=\"top\">%1</th><td>%2</td></tr>\n")
                        .arg(escaped(cell.caption), escaped(cell.value));
        html += QLatin1String("</table>\n");
    }
    for (const Cell& trait : m_traits)
        html += QStringLiteral("<h3>%1</h3>\n<p>%2</p>\n").arg(escaped(trait.caption), escaped(trait.value));
    return html + QLatin1String("</body></html>\n");
}
