#include "modhalcyra.h"

#include "signs/readingcaptions.h"
#include "signs/resultpages.h"
#include "signs/signcatalogue.h"
#include "signs/signcolours.h"

namespace {

template <std::size_t N>
void writeValues(ResultPages& pages, const Sign& sign, const ReadingCaptions::Caption (&captions)[N])
{
    for (const auto& [value, caption] : captions) {
        // Shown in the reader's language; the colours go by the English names the colour table knows.
        pages.setResultText(value, sign.shownValue(value));
        if (namesColours(value))
            pages.setResultColours(value, cellColours(sign.englishValue(value)));
    }
}

} // namespace

namespace modHalcyra {

void ShowSunSignDetails(const Sign& sign, ResultPages& pages)
{
    writeValues(pages, sign, ReadingCaptions::SunSignPage);
    for (const Trait trait : {Trait::Positive, Trait::Negative})
        pages.setTraitsText(trait, sign.shownTraits(trait));
}

void ShowDesignDetails(const Sign& sign, ResultPages& pages)
{
    writeValues(pages, sign, ReadingCaptions::DesignPage);
    pages.setSignPicture(sign.picture());
}

} // namespace modHalcyra
