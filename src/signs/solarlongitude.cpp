#include "solarlongitude.h"

#include "terrestrialtime.h"

#include <algorithm>
#include <cmath>
#include <erfa.h>
#include <erfam.h>
#include <numeric>

namespace {

// The longitude's distance past the target, folded into -180 to 180 degrees so that it goes through zero,
// not through a jump, as the Sun passes the target.
double degreesPast(double target, double longitude)
{
    return std::remainder(longitude - target, 360.0);
}

// The Sun covers about a degree a day, so 1e-5 degrees is under a second of time.
constexpr double WithinASecond = 1e-5;
constexpr int MaxSteps = 60;

} // namespace

SolarPosition SolarPosition::at(const QDateTime& utc)
{
    // TDB differs from TT by under two milliseconds, far below what a sign's boundary needs.
    const TerrestrialTime tt = terrestrialTime(utc);
    double heliocentric[2][3], barycentric[2][3];
    eraEpv00(tt.jd1, tt.jd2, heliocentric, barycentric);

    // The light seen now left the Sun about eight minutes ago; in that time the Sun itself moved a little
    // about the solar system's centre of mass.
    double toSun[3], sunVelocity[3];
    eraSxp(-1, heliocentric[0], toSun);
    eraPmp(barycentric[1], heliocentric[1], sunVelocity);
    const double lightTime = eraPm(toSun) * ERFA_AULT / ERFA_DAYSEC;
    double retarded[3];
    eraPpsp(toSun, -lightTime, sunVelocity, retarded);
    double distance = 0, direction[3];
    eraPn(retarded, &distance, direction);

    // The Earth's own motion shifts where the Sun appears (annual aberration, about 20 arcseconds).
    double velocity[3];
    eraSxp(ERFA_AULT / ERFA_DAYSEC, barycentric[1], velocity);
    const double lorentz = std::sqrt(1 - eraPm(velocity) * eraPm(velocity));
    double apparent[3];
    eraAb(direction, velocity, distance, lorentz, apparent);

    // Onto the ecliptic and mean equinox of date, then to the true equinox by the nutation in longitude.
    double toEcliptic[3][3], ecliptic[3];
    eraEcm06(tt.jd1, tt.jd2, toEcliptic);
    eraRxp(toEcliptic, apparent, ecliptic);
    // The shorter IAU 2000B series is good to a milliarcsecond, which the Sun crosses in a few hundredths
    // of a second, at a twentieth of the full series' cost.
    double nutationInLongitude = 0, nutationInObliquity = 0;
    eraNut00b(tt.jd1, tt.jd2, &nutationInLongitude, &nutationInObliquity);
    const double longitude = eraAnp(std::atan2(ecliptic[1], ecliptic[0]) + nutationInLongitude);
    return {utc, longitude * ERFA_DR2D};
}

QDateTime momentOfSolarLongitude(double longitude, const SolarPosition& before, const SolarPosition& after)
{
    // The Sun's pace along the ecliptic varies by a few percent in a year, so the longitude is almost a
    // straight line in time and the secant step lands within a second or so at once. Keeping the target
    // between the two ends (the Illinois variant of the false position) keeps it from stalling.
    qint64 low = before.moment.toMSecsSinceEpoch(), high = after.moment.toMSecsSinceEpoch();
    double lowPast = degreesPast(longitude, before.longitude),
           highPast = degreesPast(longitude, after.longitude);
    enum class Kept
    {
        Neither,
        Low,
        High
    } kept = Kept::Neither;
    for (int step = 0; step < MaxSteps && high - low > 1000 && lowPast < 0 && highPast > 0; ++step) {
        const qint64 secant = std::llround((high - low) * (-lowPast / (highPast - lowPast)));
        const qint64 middle = std::clamp(low + secant, low + 1, high - 1);
        const QDateTime moment = QDateTime::fromMSecsSinceEpoch(middle, Qt::UTC);
        const double middlePast = degreesPast(longitude, SolarPosition::at(moment).longitude);
        if (std::abs(middlePast) < WithinASecond)
            return moment;
        if (middlePast < 0) {
            low = middle;
            lowPast = middlePast;
            if (kept == Kept::High)
                highPast /= 2;
            kept = Kept::High;
        } else {
            high = middle;
            highPast = middlePast;
            if (kept == Kept::Low)
                lowPast /= 2;
            kept = Kept::Low;
        }
    }
    return QDateTime::fromMSecsSinceEpoch(std::midpoint(low, high), Qt::UTC);
}
