#pragma once

#include <optional>
#include <QString>
#include <QStringList>

// "January" to "December", whatever the language of the system.
const QStringList& englishMonthNames();
// The same months as the reader reads them, in the reader's language.
QStringList shownMonthNames();

// The sun sign of a birth day in a month, by a fixed day threshold per month. A month name other than
// the twelve English ones, exactly spelled, gives no sign. The day is not checked against the month.
std::optional<QString> DetermineSunSign(qint16 day, const QString& monthName);
