#include "sunsign.h"

#include <array>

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
    {"January", 20, "Capricorn", "Aquarius"},
    {"February", 19, "Aquarius", "Pisces"},
    {"March", 21, "Pisces", "Aries"},
    {"April", 21, "Aries", "Taurus"},
    {"May", 21, "Taurus", "Gemini"},
    {"June", 21, "Gemini", "Cancer"},
    {"July", 21, "Cancer", "Leo"},
    {"August", 21, "Leo", "Virgo"},
    {"September", 21, "Virgo", "Libra"},
    {"October", 21, "Libra", "Scorpio"},
    {"November", 21, "Scorpio", "Sagittarius"},
    {"December", 21, "Sagittarius", "Capricorn"},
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

std::optional<QString> DetermineSunSign(qint16 day, const QString& monthName)
{
    for (const MonthRule& rule : MonthRules) {
        if (monthName == QLatin1String(rule.month))
            return QLatin1String(day < rule.threshold ? rule.signBelowThreshold : rule.signFromThreshold);
    }
    return std::nullopt;
}
