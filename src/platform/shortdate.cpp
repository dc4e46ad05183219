#include "shortdate.h"

#include <algorithm>

namespace {

QString fourDigitYearFormat(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

bool isSingleByte(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
}

} // namespace

QString shortDateText(QDate date, const QLocale& locale)
{
    const QString text = locale.toString(date, fourDigitYearFormat(locale));
    if (isSingleByte(text) && locale.toDate(text, fourDigitYearFormat(locale)) == date)
        return text;
    return date.toString(Qt::ISODate);
}

QDate dateFromShortText(const QString& text, const QLocale& locale)
{
    const QDate date = locale.toDate(text, fourDigitYearFormat(locale));
    if (!date.isValid())
        return QDate::fromString(text, Qt::ISODate);
    // A locale's form takes a signed year, but ISO 8601 has no text for a year before 1: such a date,
    // read under a locale that keeps dates in ISO 8601, would be kept as the empty text.
    return date.year() >= 1 ? date : QDate();
}
