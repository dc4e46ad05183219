#include "reading.h"

#include "signs/sunsign.h"

Reading readingForBirthDate(QDate birthDate)
{
    const auto sign = DetermineSunSign(static_cast<qint16>(birthDate.day()),
                                       englishMonthNames().value(birthDate.month() - 1));
    return {findSign(sign.value_or(QString())), birthDate};
}
