#include "inputcheck.h"

#include <QCoreApplication>
#include <QDate>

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
        return InputRejection{QCoreApplication::translate("InputCheck", "Please Enter Your Name"),
                              Desktop::Icon::Critical, true};

    const int day = dayPosition + 1;
    const int lastDayOfFebruary = QDate::isLeapYear(year) ? 29 : 28;
    if (monthPosition == February && day > lastDayOfFebruary)
        return InputRejection{
            QCoreApplication::translate("InputCheck", "Please Enter Correct Date Or Month!"),
            Desktop::Icon::Information};

    if (isThirtyDayMonth(monthPosition) && day == 31)
        return InputRejection{
            QCoreApplication::translate("InputCheck", "Please Enter Correct Date Or Month !"),
            Desktop::Icon::Information};

    return std::nullopt;
}
