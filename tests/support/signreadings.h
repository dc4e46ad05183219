#pragma once

#include "readings/readingdocument.h"
#include "signs/reading.h"
#include "signs/signcatalogue.h"

#include <optional>

// Readings and documents of a sign named in English, as a saved reading gives them. Nothing for a name
// that is no sign.
inline std::optional<Reading> readingOf(const QString& signName)
{
    const Sign* sign = findSign(signName);
    return sign ? std::optional(Reading::ofSign(*sign)) : std::nullopt;
}

inline std::optional<ReadingDocument> documentOf(const QString& signName)
{
    const auto reading = readingOf(signName);
    return reading ? std::optional(ReadingDocument(*reading)) : std::nullopt;
}
