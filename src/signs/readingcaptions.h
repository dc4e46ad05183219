#pragma once

// The captions of a reading's values, in the order the result window shows them, each with the number
// of the value it heads (see ResultPages). The window and everything that takes a reading out of the
// program share them, so a printed or copied reading reads exactly like the window.
namespace ReadingCaptions {

struct Caption
{
    int valueIndex;
    const char* text;
};

inline constexpr Caption DesignPage[] = {
    {16, "Sun Sign"},
    {11, "Design Keywords"},
    {12, "Design Favourite Color"},
    {13, "Design Other Favourite Colors"},
    {10, "Design Style"},
    {14, "Design Signature"},
    {15, "Design Attributes"},
};

// "Rulling" is how the window has always spelled it.
inline constexpr Caption SunSignPage[] = {
    {0, "Sun Sign"},  {1, "Element"},     {2, "Rulling Planet"}, {3, "Lucky Number"},  {4, "Lucky Color"},
    {5, "Lucky Day"}, {6, "Birth Stone"}, {7, "Quality"},        {8, "Compatibility"}, {9, "Famous Person"},
};

// By trait box number: positive, then negative.
inline constexpr const char* Traits[] = {"Positive Traits", "Negative Traits"};

// The result window's tab captions, which name the two pages.
inline constexpr const char* DesignPageName = "Halcyra Details";
inline constexpr const char* SunSignPageName = "Sun Sign Details";

} // namespace ReadingCaptions
