#include "signcolours.h"

#include "signs/signcatalogue.h"

#include <algorithm>
#include <QCoreApplication>
#include <QRegularExpression>
#include <string_view>

namespace {

struct ColourValue
{
    std::string_view name;
    QRgb rgb; // 0xRRGGBB
};

// Every name the colour cells use, spelled as they spell it, so that a cell needs no correcting before
// it is looked up. Each value comes from CSS where CSS has the name; where CSS and X11 disagree (Green,
// Purple) the CSS value is taken, as that is the one design tools and web pages show under the name.
constexpr ColourValue ColourValues[] = {
    {QT_TRANSLATE_NOOP("Colours", "Black"), 0x000000},    // CSS
    {QT_TRANSLATE_NOOP("Colours", "Blue"), 0x0000FF},     // CSS
    {QT_TRANSLATE_NOOP("Colours", "Brown"), 0xA52A2A},    // CSS
    {QT_TRANSLATE_NOOP("Colours", "Burgundy"), 0x800020}, // not in CSS: the usual wine red
    {QT_TRANSLATE_NOOP("Colours", "Cream"),
     0xFFFDD0}, // not in CSS: the usual reference cream, warmer than CSS ivory
    {QT_TRANSLATE_NOOP("Colours", "Forest Green"), 0x228B22}, // CSS forestgreen
    {QT_TRANSLATE_NOOP("Colours", "Gold"), 0xFFD700},         // CSS
    {QT_TRANSLATE_NOOP("Colours", "Green"), 0x008000},        // CSS; X11 green is 0x00FF00
    {QT_TRANSLATE_NOOP("Colours", "Green-Blue"), 0x1164B4},   // not in CSS: the crayon colour of that name
    {QT_TRANSLATE_NOOP("Colours", "Opal"), 0xA8C3BC},         // not in CSS: the milky blue-green of the stone
    {QT_TRANSLATE_NOOP("Colours", "Orange"), 0xFFA500},       // CSS
    {QT_TRANSLATE_NOOP("Colours", "Pearl"), 0xEAE0C8},        // not in CSS: the usual off-white of the name
    {QT_TRANSLATE_NOOP("Colours", "Perwinkle"), 0xCCCCFF}, // periwinkle, as the tables spell it; not in CSS
    {QT_TRANSLATE_NOOP("Colours", "Purple"), 0x800080},    // CSS; X11 purple is 0xA020F0
    {QT_TRANSLATE_NOOP("Colours", "Red"), 0xFF0000},       // CSS
    {QT_TRANSLATE_NOOP("Colours", "Sea Green"), 0x2E8B57}, // CSS seagreen
    {QT_TRANSLATE_NOOP("Colours", "Sea green"), 0x2E8B57}, // the same, as the lucky colour spells it
    {QT_TRANSLATE_NOOP("Colours", "Silver"), 0xC0C0C0},    // CSS
    {QT_TRANSLATE_NOOP("Colours", "Turquoise"), 0x40E0D0}, // CSS
    {QT_TRANSLATE_NOOP("Colours", "Violet"), 0xEE82EE},    // CSS
    {QT_TRANSLATE_NOOP("Colours", "White"), 0xFFFFFF},     // CSS
    {QT_TRANSLATE_NOOP("Colours", "Yellow"), 0xFFFF00},    // CSS
    {QT_TRANSLATE_NOOP("Colours", "Yellow-Green"), 0x9ACD32}, // CSS yellowgreen
};

// Two entries of one name would leave the second one never found.
consteval bool namesAreDistinct()
{
    for (const ColourValue& a : ColourValues) {
        int count = 0;
        for (const ColourValue& b : ColourValues)
            count += a.name == b.name ? 1 : 0;
        if (count != 1)
            return false;
    }
    return true;
}
static_assert(namesAreDistinct());

} // namespace

std::optional<QRgb> colourValue(QStringView name)
{
    for (const ColourValue& entry : ColourValues) {
        if (name == QLatin1String(entry.name.data(), static_cast<qsizetype>(entry.name.size())))
            return qRgb(qRed(entry.rgb), qGreen(entry.rgb), qBlue(entry.rgb));
    }
    return std::nullopt;
}

QStringList colourNames(const QString& cell)
{
    // The tables separate names by a comma with or without spaces, or by " and "; a hyphen joins the
    // two halves of one name ("Yellow-Green").
    static const QRegularExpression separator(QStringLiteral("\\s*,\\s*|\\s+and\\s+"));
    QStringList names;
    for (const QString& part : cell.split(separator)) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

QList<NamedColour> cellColours(const QString& cell)
{
    QList<NamedColour> colours;
    for (const QString& name : colourNames(cell)) {
        if (const std::optional<QRgb> rgb = colourValue(name))
            colours.append({name, QColor::fromRgb(*rgb)});
    }
    return colours;
}

bool namesColours(ReadingValue value)
{
    return value == ReadingValue::DesignFavouriteColor || value == ReadingValue::DesignOtherFavouriteColors ||
           value == ReadingValue::LuckyColor;
}

std::array<QString, 3> signColourCells(int signIndex)
{
    if (signIndex < 0 || signIndex >= SignCount)
        return {};
    const Sign& sign = signs()[signIndex];
    return {QLatin1String(sign.favouriteColor), QLatin1String(sign.otherFavouriteColors),
            QLatin1String(sign.luckyColor)};
}

QList<NamedColour> signColours(int signIndex)
{
    QList<NamedColour> colours;
    for (const QString& cell : signColourCells(signIndex)) {
        for (const NamedColour& colour : cellColours(cell)) {
            const bool named = std::any_of(colours.cbegin(), colours.cend(), [&](const NamedColour& met) {
                return met.name.compare(colour.name, Qt::CaseInsensitive) == 0;
            });
            if (!named)
                colours.append(colour);
        }
    }
    return colours;
}

QString shownColourName(const QString& name)
{
    return QCoreApplication::translate("Colours", name.toLatin1().constData());
}
