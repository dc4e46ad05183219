#pragma once

#include <QDateTime>

// A moment on Terrestrial Time, the uniform time scale the Sun's motion is computed in, as a Julian date
// split in two parts (ERFA's convention) so that the sum keeps its precision.
struct TerrestrialTime
{
    double jd1;
    double jd2;
};

// The moment given in UTC (or, before UTC began in 1960, in Universal Time) on Terrestrial Time.
TerrestrialTime terrestrialTime(const QDateTime& utc);

// TT - UT in seconds for a decimal year, by the Espenak-Meeus polynomials.
double modelledDeltaT(double year);
