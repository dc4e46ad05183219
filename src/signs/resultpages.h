#pragma once

#include "signs/signcatalogue.h"
#include "signs/signcolours.h"

#include <QList>
#include <QString>

// The two pages of a reading, as the sign operations write them: the value labels, the two trait
// boxes and the sign's picture.
class ResultPages
{
public:
    virtual ~ResultPages() = default;

    virtual void setResultText(ReadingValue value, const QString& text) = 0;
    // For a value that names colours (namesColours()), those colours in the order named. They come from
    // the English text, so they stay the same whatever language the text is shown in. Pages that show
    // no swatches may ignore them.
    virtual void setResultColours(ReadingValue, const QList<NamedColour>&) {}
    virtual void setTraitsText(Trait trait, const QString& text) = 0;
    // drawing is the sign's SVG resource (Sign::picture()).
    virtual void setSignPicture(const QString& drawing) = 0;
};
