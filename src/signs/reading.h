#pragma once

#include "signs/signcatalogue.h"
#include "signs/sunsign.h"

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
    // The Sun changed sign on the birth date: the change, whichever of its two signs is read.
    std::optional<Ingress> cusp;

    static Reading ofSign(const Sign& sign) { return {&sign, std::nullopt, std::nullopt}; }

    // On the cusp, the sign this reading is not for; otherwise null.
    const Sign* otherSign() const { return otherSignOfCusp({sign, cusp}); }
    // The same date read as the cusp's other sign, and back again.
    Reading withOtherSign() const { return {otherSign() ? otherSign() : sign, birthDate, cusp}; }
};

// The reading of a birth date that exists: the sign the Sun was in at noon of that date in the computer's
// time zone, and the sign change when the date lies on the cusp.
Reading readingForBirthDate(QDate birthDate);
