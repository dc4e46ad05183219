#pragma once

#include "signs/signcatalogue.h"

// The captions of a reading's values, in the order the result window shows them, each with the value
// it heads. The window and everything that takes a reading out of the program share them, so a
// printed or copied reading reads exactly like the window.
namespace ReadingCaptions {

struct Caption
{
    ReadingValue value;
    const char* text;
};

inline constexpr Caption DesignPage[] = {
    {ReadingValue::DesignSunSign, "Sun Sign"},
    {ReadingValue::DesignKeywords, "Design Keywords"},
    {ReadingValue::DesignFavouriteColor, "Design Favourite Color"},
    {ReadingValue::DesignOtherFavouriteColors, "Design Other Favourite Colors"},
    {ReadingValue::DesignStyle, "Design Style"},
    {ReadingValue::DesignSignature, "Design Signature"},
    {ReadingValue::DesignAttributes, "Design Attributes"},
};

// "Rulling" is how the window has always spelled it.
inline constexpr Caption SunSignPage[] = {
    {ReadingValue::SunSign, "Sun Sign"},
    {ReadingValue::Element, "Element"},
    {ReadingValue::RulingPlanet, "Rulling Planet"},
    {ReadingValue::LuckyNumber, "Lucky Number"},
    {ReadingValue::LuckyColor, "Lucky Color"},
    {ReadingValue::LuckyDay, "Lucky Day"},
    {ReadingValue::BirthStone, "Birth Stone"},
    {ReadingValue::Quality, "Quality"},
    {ReadingValue::Compatibility, "Compatibility"},
    {ReadingValue::FamousPersons, "Famous Person"},
};

// By trait: positive, then negative.
inline constexpr const char* Traits[TraitCount] = {"Positive Traits", "Negative Traits"};

// The result window's tab captions, which name the two pages.
inline constexpr const char* DesignPageName = "Halcyra Details";
inline constexpr const char* SunSignPageName = "Sun Sign Details";

} // namespace ReadingCaptions
