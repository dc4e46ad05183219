#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// The date text that the program keeps between runs: the locale's short date form, with the year always
// written in four digits. Many locales write only two, and reading "12/13/26" back gives 1926.
//
// Kept texts live in a single-byte code page. A locale whose short form needs characters beyond
// ISO 8859-1 (its own digits, a Cyrillic year mark) is written in ISO 8601 instead, which reads back
// under every locale.
QString shortDateText(QDate date, const QLocale& locale);

// Reads what shortDateText wrote, under the same locale; invalid when the text is not such a date, and
// for a year before 1, which shortDateText cannot write in every locale.
QDate dateFromShortText(const QString& text, const QLocale& locale);
