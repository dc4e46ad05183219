#include "modhalcyra.h"

#include "signs/resultpages.h"
#include "signs/signcatalogue.h"
#include "signs/signcolours.h"

namespace {

constexpr ReadingValue SunSignPageValues[] = {
    ReadingValue::SunSign,       ReadingValue::Element,    ReadingValue::RulingPlanet,
    ReadingValue::LuckyNumber,   ReadingValue::LuckyColor, ReadingValue::LuckyDay,
    ReadingValue::BirthStone,    ReadingValue::Quality,    ReadingValue::Compatibility,
    ReadingValue::FamousPersons,
};

constexpr ReadingValue DesignPageValues[] = {
    ReadingValue::DesignStyle,          ReadingValue::DesignKeywords,
    ReadingValue::DesignFavouriteColor, ReadingValue::DesignOtherFavouriteColors,
    ReadingValue::DesignSignature,      ReadingValue::DesignAttributes,
    ReadingValue::DesignSunSign,
};

// Writes a value's text and, for a value that names colours, its colours.
void writeValue(ResultPages& page, const Sign& sign, ReadingValue value)
{
    // Shown in the reader's language; the colours go by the English names the colour table knows.
    page.setResultText(value, sign.shownValue(value));
    if (namesColours(value))
        page.setResultColours(value, cellColours(sign.englishValue(value)));
}

} // namespace

namespace modHalcyra {

void ShowSunSignDetails(const QString& sunSignName, const PagesAccess& pages)
{
    const Sign* sign = findSign(sunSignName);
    if (!sign)
        return;
    ResultPages& page = pages();
    for (const ReadingValue value : SunSignPageValues)
        writeValue(page, *sign, value);
    for (const Trait trait : {Trait::Positive, Trait::Negative})
        page.setTraitsText(trait, sign->shownTraits(trait));
}

void ShowDesignDetails(const QString& sunSignName, const PagesAccess& pages)
{
    const Sign* sign = findSign(sunSignName);
    if (!sign)
        return;
    ResultPages& page = pages();
    for (const ReadingValue value : DesignPageValues)
        writeValue(page, *sign, value);
    page.setSignPicture(sign->picture());
}

} // namespace modHalcyra
