#include "inputcheck.h"

namespace {

constexpr int February = 1;

bool isThirtyDayMonth(int monthPosition)
{
    // April, June, September and November.
    return monthPosition == 3 || monthPosition == 5 || monthPosition == 8 || monthPosition == 10;
}

} // namespace

std::optional<InputRejection> checkReadingInput(const QString& name, int dayPosition, int monthPosition,
                                                int year)
{
    if (name.isEmpty())
        return InputRejection{QStringLiteral("Please Enter Your Name"), Desktop::Icon::Critical, true};

    const int day = dayPosition + 1;
    const int lastDayOfFebruary = year % 4 == 0 ? 29 : 28;
    if (monthPosition == February && day > lastDayOfFebruary)
        return InputRejection{QStringLiteral("Please Enter Correct Date Or Month!"),
                              Desktop::Icon::Information};

    if (isThirtyDayMonth(monthPosition) && day == 31)
        return InputRejection{QStringLiteral("Please Enter Correct Date Or Month !"),
                              Desktop::Icon::Information};

    return std::nullopt;
}
