#pragma once

#include <functional>
#include <QString>

class ResultPages;

// The two operations that write a sign's texts and picture into the result window, from the sign
// catalogue. A name that is no sign writes nothing.
namespace modHalcyra {

// Gives the pages to write to; it is only called when there is something to write, because reaching
// the result window loads it.
using PagesAccess = std::function<ResultPages&()>;

void ShowSunSignDetails(const QString& sunSignName, const PagesAccess& pages);
void ShowDesignDetails(const QString& sunSignName, const PagesAccess& pages);

} // namespace modHalcyra
