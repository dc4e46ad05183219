#include "modhalcyra.h"

#include "signs/resultpages.h"
#include "signs/signcatalogue.h"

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

} // namespace

namespace modHalcyra {

void ShowSunSignDetails(const QString& sunSignName, const PagesAccess& pages)
{
    const Sign* sign = findSign(sunSignName);
    if (!sign)
        return;
    ResultPages& page = pages();
    for (const ReadingValue value : SunSignPageValues)
        page.setResultText(value, sign->shownValue(value));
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
        page.setResultText(value, sign->shownValue(value));
    page.setSignPicture(sign->picture());
}

} // namespace modHalcyra
