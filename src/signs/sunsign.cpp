#include "sunsign.h"

#include <array>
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
