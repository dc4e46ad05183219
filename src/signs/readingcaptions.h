#pragma once

#include "signs/signcatalogue.h"

#include <QCoreApplication>

// The captions of a reading's values, in the order the result window shows them, each with the value
// it heads. They are kept in English and translated where they are shown. The window and everything that
// takes a reading out of the program share them, so a printed or copied reading reads exactly like the
// window.
namespace ReadingCaptions {

struct Caption
{
    ReadingValue value;
    const char* text;
};

inline constexpr Caption DesignPage[] = {
    {ReadingValue::DesignSunSign, QT_TRANSLATE_NOOP("ReadingCaptions", "Sun Sign")},
    {ReadingValue::DesignKeywords, QT_TRANSLATE_NOOP("ReadingCaptions", "Design Keywords")},
    {ReadingValue::DesignFavouriteColor, QT_TRANSLATE_NOOP("ReadingCaptions", "Design Favourite Color")},
    {ReadingValue::DesignOtherFavouriteColors,
     QT_TRANSLATE_NOOP("ReadingCaptions", "Design Other Favourite Colors")},
    {ReadingValue::DesignStyle, QT_TRANSLATE_NOOP("ReadingCaptions", "Design Style")},
    {ReadingValue::DesignSignature, QT_TRANSLATE_NOOP("ReadingCaptions", "Design Signature")},
    {ReadingValue::DesignAttributes, QT_TRANSLATE_NOOP("ReadingCaptions", "Design Attributes")},
};

// "Rulling" is how the window has always spelled it.
inline constexpr Caption SunSignPage[] = {
    {ReadingValue::SunSign, QT_TRANSLATE_NOOP("ReadingCaptions", "Sun Sign")},
    {ReadingValue::Element, QT_TRANSLATE_NOOP("ReadingCaptions", "Element")},
    {ReadingValue::RulingPlanet, QT_TRANSLATE_NOOP("ReadingCaptions", "Rulling Planet")},
    {ReadingValue::LuckyNumber, QT_TRANSLATE_NOOP("ReadingCaptions", "Lucky Number")},
    {ReadingValue::LuckyColor, QT_TRANSLATE_NOOP("ReadingCaptions", "Lucky Color")},
    {ReadingValue::LuckyDay, QT_TRANSLATE_NOOP("ReadingCaptions", "Lucky Day")},
    {ReadingValue::BirthStone, QT_TRANSLATE_NOOP("ReadingCaptions", "Birth Stone")},
    {ReadingValue::Quality, QT_TRANSLATE_NOOP("ReadingCaptions", "Quality")},
    {ReadingValue::Compatibility, QT_TRANSLATE_NOOP("ReadingCaptions", "Compatibility")},
    {ReadingValue::FamousPersons, QT_TRANSLATE_NOOP("ReadingCaptions", "Famous Person")},
};

// By trait: positive, then negative.
inline constexpr const char* Traits[TraitCount] = {QT_TRANSLATE_NOOP("ReadingCaptions", "Positive Traits"),
                                                   QT_TRANSLATE_NOOP("ReadingCaptions", "Negative Traits")};

// The result window's tab captions, which name the two pages.
inline constexpr const char* DesignPageName = QT_TRANSLATE_NOOP("ReadingCaptions", "Halcyra Details");
inline constexpr const char* SunSignPageName = QT_TRANSLATE_NOOP("ReadingCaptions", "Sun Sign Details");

// A caption or page name as the reader sees it, in the reader's language.
inline QString shown(const char* caption)
{
    return QCoreApplication::translate("ReadingCaptions", caption);
}

} // namespace ReadingCaptions
