#pragma once

#include <array>
#include <optional>
#include <QString>

// Sign index: 0 Aries, 1 Taurus, ... 11 Pisces, in zodiac order.
inline constexpr int SignCount = 12;
using SignTable = std::array<QString, SignCount>;

// The texts of the sun-sign page, one table per value, by sign index. SignName is the catalogue by which
// a reading finds its sign.
struct SunSignTables
{
    SignTable SignName;
    SignTable SignElement;
    SignTable RulingPlanet;
    SignTable PositiveTraits;
    SignTable NegativeTraits;
    SignTable LuckyNumber;
    SignTable LuckyColor;
    SignTable LuckyDay;
    SignTable Compatibility;
    SignTable FamousPersons;
    SignTable BirthStone;
    SignTable SignQuality;

    bool operator==(const SunSignTables&) const = default;
};

// The texts of the design page, by sign index.
struct DesignTables
{
    SignTable DesignStyle;
    SignTable DesignKeywords;
    SignTable DesignFavouriteColor;
    SignTable DesignOtherFavouriteColors;
    SignTable DesignSignature;
    SignTable DesignAttributes;

    bool operator==(const DesignTables&) const = default;
};

SunSignTables sunSignTableTexts();
DesignTables designTableTexts();

// The sign named exactly, whole and case-sensitively, as in the SignName table; nothing for any other
// text, the empty one included.
std::optional<int> signIndexOf(const QString& signName);
