#pragma once

#include "signs/signcatalogue.h"

#include <optional>
#include <QDateTime>
#include <QString>
#include <QStringList>

// "January" to "December" as the reader reads them, in the reader's language.
QStringList shownMonthNames();

// The moment the Sun passed from one sign into the next.
struct Ingress
{
    const Sign* from;
    const Sign* to;
    QDateTime moment; // UTC
};

// The sign of a birth date, and the sign change when the Sun changed sign that day somewhere on Earth.
struct SunSignOfDay
{
    const Sign* sign;
    std::optional<Ingress> cusp;
};

// The tropical sign the Sun was in at noon of the date in the computer's time zone (TZ), found from the
// Sun's apparent longitude; with the cusp when the Sun entered a sign between the date's start at UTC+14
// and its end at UTC-12. Month 1..12; the date must exist (checked before).
SunSignOfDay DetermineSunSign(int day, int month, int year);

// The span in which the Sun changing sign puts a date on the cusp: from the date's first moment anywhere on
// Earth (its midnight at UTC+14) to its last (its end at UTC-12), both in UTC.
struct CuspWindow
{
    QDateTime start;
    QDateTime end;
};
CuspWindow cuspWindow(QDate date);

// The Sun's passing into another sign after `from` and up to `to`, if it did; the span is at most a few
// days long, so that the Sun changes sign in it at most once.
std::optional<Ingress> ingressBetween(const QDateTime& from, const QDateTime& to);

// The sign of a cusp that the day's reading is not for: the one the Sun left or the one it entered.
const Sign* otherSignOfCusp(const SunSignOfDay& day);
