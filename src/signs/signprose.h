#pragma once

#include <array>
#include <string_view>

// Prose of the reading, by sign index (0 Aries ... 11 Pisces). Every text is one line of plain ASCII.
namespace SignProse {
using Texts = std::array<std::string_view, 12>;

// Leo's entry (index 4) is empty: its paragraph is the join of the two texts below.
extern const Texts PositiveTraits;
extern const std::string_view LeoPositiveTraitsLead;
extern const std::string_view LeoPositiveTraitsRest;
extern const Texts NegativeTraits;
extern const Texts DesignStyle;
extern const Texts DesignAttributes;
} // namespace SignProse
