#include "sunsign.h"

#include "solarlongitude.h"

#include <array>
#include <cmath>
#include <QCoreApplication>

namespace {

struct MonthRule
{
    const char* month;
    qint16 threshold;
    const char* signBelowThreshold;
    const char* signFromThreshold;
};

// From March on every sign begins on the 21st.
constexpr std::array<MonthRule, 12> MonthRules{{
    {QT_TRANSLATE_NOOP("Months", "January"), 20, "Capricorn", "Aquarius"},
    {QT_TRANSLATE_NOOP("Months", "February"), 19, "Aquarius", "Pisces"},
    {QT_TRANSLATE_NOOP("Months", "March"), 21, "Pisces", "Aries"},
    {QT_TRANSLATE_NOOP("Months", "April"), 21, "Aries", "Taurus"},
    {QT_TRANSLATE_NOOP("Months", "May"), 21, "Taurus", "Gemini"},
    {QT_TRANSLATE_NOOP("Months", "June"), 21, "Gemini", "Cancer"},
    {QT_TRANSLATE_NOOP("Months", "July"), 21, "Cancer", "Leo"},
    {QT_TRANSLATE_NOOP("Months", "August"), 21, "Leo", "Virgo"},
    {QT_TRANSLATE_NOOP("Months", "September"), 21, "Virgo", "Libra"},
    {QT_TRANSLATE_NOOP("Months", "October"), 21, "Libra", "Scorpio"},
    {QT_TRANSLATE_NOOP("Months", "November"), 21, "Scorpio", "Sagittarius"},
    {QT_TRANSLATE_NOOP("Months", "December"), 21, "Sagittarius", "Capricorn"},
}};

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

const QStringList& englishMonthNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const MonthRule& rule : MonthRules)
            list.append(QLatin1String(rule.month));
        return list;
    }();
    return names;
}

QStringList shownMonthNames()
{
    QStringList names;
    for (const MonthRule& rule : MonthRules)
        names.append(QCoreApplication::translate("Months", rule.month));
    return names;
}

std::optional<QString> DetermineSunSign(qint16 day, const QString& monthName)
{
    for (const MonthRule& rule : MonthRules) {
        if (monthName == QLatin1String(rule.month))
            return QLatin1String(day < rule.threshold ? rule.signBelowThreshold : rule.signFromThreshold);
    }
    return std::nullopt;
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
