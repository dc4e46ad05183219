#pragma once

#include "signs/sunsign.h"

#include <QLocale>
#include <QString>

// What a reading says when the Sun changed sign on the birth date, in the reader's language: "Born on the
// cusp: the Sun moved from Libra into Scorpio on 23 October 1990 at 16:14 UTC (18:14 here)." The date
// and the month's name follow the locale, which should be the one of the translation in use; "here" is
// the computer's time zone.
QString cuspNote(const Ingress& cusp, const QLocale& locale = QLocale());

// The link from a reading on the cusp to the reading of the other sign: "Read the Scorpio reading".
QString otherSignLinkText(const Sign& other);
