#pragma once

#include <array>
#include <QString>
#include <QStringView>

// The seventeen values of a reading. The result window names its value labels by these numbers
// ("lblResult(10)"), so the order never changes: the sun-sign page first, then the design page.
enum class ReadingValue
{
    SunSign,
    Element,
    RulingPlanet,
    LuckyNumber,
    LuckyColor,
    LuckyDay,
    BirthStone,
    Quality,
    Compatibility,
    FamousPersons,
    DesignStyle,
    DesignKeywords,
    DesignFavouriteColor,
    DesignOtherFavouriteColors,
    DesignSignature,
    DesignAttributes,
    DesignSunSign,
};
inline constexpr int ReadingValueCount = int(ReadingValue::DesignSunSign) + 1;

// The two trait paragraphs of the sun-sign page.
enum class Trait
{
    Positive,
    Negative,
};
inline constexpr int TraitCount = 2;

inline constexpr int SignCount = 12;

// One sign of the zodiac and every text a reading of it shows. The catalogue keeps the English texts,
// spellings included, which are also what a saved reading keeps; the translations are looked up by them
// (context "Signs") when a text is shown.
struct Sign
{
    int index; // 0 Aries, 1 Taurus ... 11 Pisces, in zodiac order
    const char* name;
    const char* element;
    const char* rulingPlanet;
    const char* luckyNumber;
    const char* luckyColor;
    const char* luckyDay;
    const char* birthStone;
    const char* quality;
    const char* compatibility;
    const char* famousPersons;
    const char* designStyle;
    const char* designKeywords;
    const char* favouriteColor;
    const char* otherFavouriteColors;
    const char* designSignature;
    const char* designAttributes;
    const char* positiveTraits;
    const char* negativeTraits;

    // The texts as the catalogue keeps them, in English; both sun-sign values are the sign's name.
    const char* text(ReadingValue value) const;
    const char* text(Trait trait) const;

    // In English, as saved readings, exports' file contents and the colour table know them; both sun-sign
    // values are the sign's name in capitals.
    QString englishName() const { return QLatin1String(name); }
    QString englishValue(ReadingValue value) const;
    QString englishTraits(Trait trait) const;

    // As the reader sees them: in the reader's language, translated only where they are shown, and the
    // lucky numbers in the digits of the default locale, which the language sets.
    QString shownName() const;
    QString shownValue(ReadingValue value) const;
    QString shownTraits(Trait trait) const;
    // The sign's drawing, an SVG resource named after the sign.
    QString picture() const;
};

// Every sign, in zodiac order: signs()[i].index == i.
const std::array<Sign, SignCount>& signs();

// The sign named exactly, whole and case-sensitively, as readings and saved files spell the names;
// nothing for any other text, the empty one included.
const Sign* findSign(QStringView name);
