#pragma once

#include "signs/signcatalogue.h"

#include <optional>
#include <QDate>

// One reading, made once where it starts (the input window's proceed, Open, a hand-over or the command
// line) and handed whole to the result window and to every save, print, export and copy. The sign is
// the catalogue's own entry: it becomes a name only where it is shown, saved or read.
struct Reading
{
    const Sign* sign = nullptr; // never null in a reading that was made
    // The date it was asked for; a saved reading keeps only its sign, so one opened has none.
    std::optional<QDate> birthDate;

    static Reading ofSign(const Sign& sign) { return {&sign, std::nullopt}; }
};

// The reading of a birth date that exists, with its sun sign.
Reading readingForBirthDate(QDate birthDate);
