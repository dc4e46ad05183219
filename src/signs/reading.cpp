#include "reading.h"

Reading readingForBirthDate(QDate birthDate)
{
    const SunSignOfDay day = DetermineSunSign(birthDate.day(), birthDate.month(), birthDate.year());
    return {day.sign, birthDate, day.cusp};
}
