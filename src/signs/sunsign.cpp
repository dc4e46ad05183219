#include "sunsign.h"

#include "solarlongitude.h"

#include <array>
#include <cmath>
#include <QCoreApplication>

namespace {

// In the reader's language where they are shown; a date goes by the month's number.
constexpr std::array<const char*, 12> Months{
    QT_TRANSLATE_NOOP("Months", "January"),   QT_TRANSLATE_NOOP("Months", "February"),
    QT_TRANSLATE_NOOP("Months", "March"),     QT_TRANSLATE_NOOP("Months", "April"),
    QT_TRANSLATE_NOOP("Months", "May"),       QT_TRANSLATE_NOOP("Months", "June"),
    QT_TRANSLATE_NOOP("Months", "July"),      QT_TRANSLATE_NOOP("Months", "August"),
    QT_TRANSLATE_NOOP("Months", "September"), QT_TRANSLATE_NOOP("Months", "October"),
    QT_TRANSLATE_NOOP("Months", "November"),  QT_TRANSLATE_NOOP("Months", "December"),
};

constexpr double DegreesPerSign = 360.0 / SignCount;

int signIndexAt(double longitude)
{
    return std::min(int(longitude / DegreesPerSign), SignCount - 1);
}

// The Sun never covers more than 1.02 degrees of longitude in a day (at perihelion, early January).
constexpr double MostDegreesPerDay = 1.05;

std::optional<Ingress> ingressBetween(const SolarPosition& from, const SolarPosition& to)
{
    const int first = signIndexAt(from.longitude);
    const int last = signIndexAt(to.longitude);
    if (first == last)
        return std::nullopt;
    return Ingress{&signs()[first], &signs()[last], momentOfSolarLongitude(last * DegreesPerSign, from, to)};
}

} // namespace

QStringList shownMonthNames()
{
    QStringList names;
    for (const char* month : Months)
        names.append(QCoreApplication::translate("Months", month));
    return names;
}

CuspWindow cuspWindow(QDate date)
{
    return {QDateTime(date, QTime(0, 0), Qt::UTC).addSecs(-14 * 3600),
            QDateTime(date.addDays(1), QTime(0, 0), Qt::UTC).addSecs(12 * 3600)};
}

std::optional<Ingress> ingressBetween(const QDateTime& from, const QDateTime& to)
{
    return ingressBetween(SolarPosition::at(from), SolarPosition::at(to));
}

SunSignOfDay DetermineSunSign(int day, int month, int year)
{
    const QDate date(year, month, day);
    const SolarPosition noon = SolarPosition::at(QDateTime(date, QTime(12, 0), Qt::LocalTime).toUTC());
    const int index = signIndexAt(noon.longitude);
    const SunSignOfDay plain{&signs()[index], std::nullopt};

    // Most days lie too far inside their sign for the Sun to reach either edge of it within the date
    // anywhere on Earth; only the others need the Sun's positions at the window's ends.
    const CuspWindow window = cuspWindow(date);
    const double intoSign = noon.longitude - index * DegreesPerSign;
    const double reachBack = window.start.secsTo(noon.moment) / 86400.0 * MostDegreesPerDay;
    const double reachAhead = noon.moment.secsTo(window.end) / 86400.0 * MostDegreesPerDay;
    if (intoSign > reachBack && DegreesPerSign - intoSign > reachAhead)
        return plain;

    // Local noon lies inside the window, and the Sun changes sign at most once in it.
    if (auto cusp = ingressBetween(SolarPosition::at(window.start), noon))
        return {plain.sign, cusp};
    return {plain.sign, ingressBetween(noon, SolarPosition::at(window.end))};
}

const Sign* otherSignOfCusp(const SunSignOfDay& day)
{
    if (!day.cusp)
        return nullptr;
    return day.sign == day.cusp->from ? day.cusp->to : day.cusp->from;
}
