#include "cuspnote.h"

#include <cmath>
#include <QCoreApplication>

namespace {

constexpr qint64 MSecsPerMinute = 60 * 1000;

// Almanacs give the moment to the nearest minute. Rounding it once, before it is written, keeps the
// date, the time in UTC and the time here in step when the moment lies in a day's last half minute.
QDateTime toNearestMinute(const QDateTime& moment)
{
    const double minutes = std::floor(moment.toMSecsSinceEpoch() / double(MSecsPerMinute) + 0.5);
    return QDateTime::fromMSecsSinceEpoch(qint64(minutes) * MSecsPerMinute, Qt::UTC);
}

} // namespace

QString cuspNote(const Ingress& cusp, const QLocale& locale)
{
    const QDateTime utc = toNearestMinute(cusp.moment);
    const QString clock = QStringLiteral("HH:mm");
    const QString dateFormat = QCoreApplication::translate(
        "Cusp", "d MMMM yyyy", "the date in the cusp note, in QDate::toString() form: 23 October 1990");
    return QCoreApplication::translate(
               "Cusp", "Born on the cusp: the Sun moved from %1 into %2 on %3 at %4 UTC (%5 here).",
               "%1 and %2 are signs, %3 a date, %4 and %5 times: in UTC and in the computer's time zone")
        .arg(cusp.from->shownName(), cusp.to->shownName(), locale.toString(utc.date(), dateFormat),
             locale.toString(utc.time(), clock), locale.toString(utc.toLocalTime().time(), clock));
}

QString otherSignLinkText(const Sign& other)
{
    return QCoreApplication::translate("Cusp", "Read the %1 reading", "%1 is a sign").arg(other.shownName());
}
