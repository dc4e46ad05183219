#include "modhalcyra.h"

#include "signs/resultpages.h"

std::optional<int> modHalcyra::findSign(const QString& sunSignName) const
{
    // Before the first reading the catalogue holds twelve empty names, which no name may match.
    if (sunSignName.isEmpty())
        return std::nullopt;
    for (int index = 0; index < SignCount; ++index) {
        if (m_sunSign.SignName[index] == sunSignName)
            return index;
    }
    return std::nullopt;
}

void modHalcyra::ShowSunSignDetails(const QString& sunSignName, const PagesAccess& pages)
{
    m_sunSign = sunSignTableTexts();
    const auto index = findSign(sunSignName);
    if (!index)
        return;

    const SunSignTables& t = m_sunSign;
    const int i = *index;
    ResultPages& page = pages();
    page.setResultText(0, t.SignName[i].toUpper());
    page.setResultText(1, t.SignElement[i]);
    page.setResultText(2, t.RulingPlanet[i]);
    page.setResultText(3, t.LuckyNumber[i]);
    page.setResultText(4, t.LuckyColor[i]);
    page.setResultText(5, t.LuckyDay[i]);
    page.setResultText(6, t.BirthStone[i]);
    page.setResultText(7, t.SignQuality[i]);
    page.setResultText(8, t.Compatibility[i]);
    page.setResultText(9, t.FamousPersons[i]);
    page.setTraitsText(0, t.PositiveTraits[i]);
    page.setTraitsText(1, t.NegativeTraits[i]);
}

void modHalcyra::ShowDesignDetails(const QString& sunSignName, const PagesAccess& pages)
{
    m_design = designTableTexts();
    const auto index = findSign(sunSignName);
    if (!index)
        return;

    const DesignTables& t = m_design;
    const int i = *index;
    ResultPages& page = pages();
    page.setResultText(10, t.DesignStyle[i]);
    page.setResultText(11, t.DesignKeywords[i]);
    page.setResultText(12, t.DesignFavouriteColor[i]);
    page.setResultText(13, t.DesignOtherFavouriteColors[i]);
    page.setResultText(14, t.DesignSignature[i]);
    page.setResultText(15, t.DesignAttributes[i]);
    page.setResultText(16, m_sunSign.SignName[i].toUpper());
    page.setSignPicture(i + 1);
}
