#pragma once

#include <QDateTime>

// Where the Sun is seen among the tropical signs at a moment: its apparent geocentric ecliptic longitude,
// in degrees from 0 up to 360, on the true equinox and ecliptic of date.
struct SolarPosition
{
    QDateTime moment; // UTC
    double longitude;

    static SolarPosition at(const QDateTime& utc);
};

// The moment between two positions at which the Sun's longitude reaches the given one, to a second,
// provided that it does so once between them (they lie a few days apart at most).
QDateTime momentOfSolarLongitude(double longitude, const SolarPosition& before, const SolarPosition& after);
