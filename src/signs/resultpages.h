#pragma once

#include "signs/signcatalogue.h"

#include <QString>

// The two pages of a reading, as the sign operations write them: the value labels, the two trait
// boxes and the sign's picture.
class ResultPages
{
public:
    virtual ~ResultPages() = default;

    virtual void setResultText(ReadingValue value, const QString& text) = 0;
    virtual void setTraitsText(Trait trait, const QString& text) = 0;
    // drawing is the sign's SVG resource (Sign::picture()).
    virtual void setSignPicture(const QString& drawing) = 0;
};
