#include "terrestrialtime.h"

#include <cmath>
#include <erfa.h>
#include <erfam.h>

namespace {

double polynomial(double t, std::initializer_list<double> coefficients)
{
    double sum = 0;
    for (auto c = std::rbegin(coefficients); c != std::rend(coefficients); ++c)
        sum = sum * t + *c;
    return sum;
}

} // namespace

// The polynomials of Espenak and Meeus (NASA's "Five Millennium Canon of Solar Eclipses", 2006), with
// their long-term parabola outside -500 to 2150. They are the published model that covers every year a
// birth date may have, here and on the command line, with one formula per span; up to the present they
// follow the observed values within a second or two, and the equinox tables that NASA publishes for this
// century are computed with them.
double modelledDeltaT(double y)
{
    const auto longTerm = [](double year) {
        const double u = (year - 1820) / 100;
        return -20 + 32 * u * u;
    };
    if (y < -500)
        return longTerm(y);
    if (y < 500)
        return polynomial(y / 100,
                          {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521});
    if (y < 1600)
        return polynomial((y - 1000) / 100,
                          {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073});
    if (y < 1700)
        return polynomial(y - 1600, {120, -0.9808, -0.01532, 1.0 / 7129});
    if (y < 1800)
        return polynomial(y - 1700, {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000});
    if (y < 1860)
        return polynomial(y - 1800, {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272,
                                     -0.0000001699, 0.000000000875});
    if (y < 1900)
        return polynomial(y - 1860, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174});
    if (y < 1920)
        return polynomial(y - 1900, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197});
    if (y < 1941)
        return polynomial(y - 1920, {21.20, 0.84493, -0.076100, 0.0020936});
    if (y < 1961)
        return polynomial(y - 1950, {29.07, 0.407, -1.0 / 233, 1.0 / 2547});
    if (y < 1986)
        return polynomial(y - 1975, {45.45, 1.067, -1.0 / 260, -1.0 / 718});
    if (y < 2005)
        return polynomial(y - 2000, {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599});
    if (y < 2050)
        return polynomial(y - 2000, {62.92, 0.32217, 0.005589});
    if (y < 2150)
        return longTerm(y) - 0.5628 * (2150 - y);
    return longTerm(y);
}

TerrestrialTime terrestrialTime(const QDateTime& moment)
{
    const QDateTime utc = moment.toUTC();
    const QDate date = utc.date();
    const QTime time = utc.time();
    const double seconds = time.second() + time.msec() / 1000.0;
    double utc1 = 0, utc2 = 0;
    eraDtf2d("UTC", date.year(), date.month(), date.day(), time.hour(), time.minute(), seconds, &utc1, &utc2);

    // UTC is defined by ERFA's table of leap seconds (and, from 1960 to 1972, of rate changes) as far as
    // the table goes. Before 1960 there was no UTC and civil time followed the Earth's rotation, and
    // beyond the years the table can vouch for (eraDat calls them dubious) the leap seconds are not known
    // yet: there Universal Time and a model of TT - UT take over.
    double taiMinusUtc = 0;
    const double dayFraction = time.msecsSinceStartOfDay() / 86400000.0;
    if (eraDat(date.year(), date.month(), date.day(), dayFraction, &taiMinusUtc) == 0) {
        double tai1 = 0, tai2 = 0;
        TerrestrialTime tt{};
        if (eraUtctai(utc1, utc2, &tai1, &tai2) == 0 && eraTaitt(tai1, tai2, &tt.jd1, &tt.jd2) == 0)
            return tt;
    }
    const double decimalYear = date.year() + (date.dayOfYear() - 0.5) / date.daysInYear();
    return {utc1, utc2 + modelledDeltaT(decimalYear) / ERFA_DAYSEC};
}
