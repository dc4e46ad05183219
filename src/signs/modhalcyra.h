#pragma once

#include "signs/signtables.h"

#include <functional>
#include <optional>

class ResultPages;

// The program-wide sign tables and the two operations that write a sign's texts and picture into the
// result window. The tables stay empty until the first reading fills them, always with the same texts.
class modHalcyra
{
public:
    // Gives the pages to write to; it is only called when there is something to write, because reaching
    // the result window loads it.
    using PagesAccess = std::function<ResultPages&()>;

    void ShowSunSignDetails(const QString& sunSignName, const PagesAccess& pages);
    // Finds the sign in the catalogue that ShowSunSignDetails fills, so it comes second.
    void ShowDesignDetails(const QString& sunSignName, const PagesAccess& pages);

    const SunSignTables& sunSignTables() const { return m_sunSign; }
    const DesignTables& designTables() const { return m_design; }

private:
    // Exact, whole and case-sensitive, as the reading and the saved files spell the names.
    std::optional<int> findSign(const QString& sunSignName) const;

    SunSignTables m_sunSign;
    DesignTables m_design;
};
