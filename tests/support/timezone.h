#pragma once

#include <ctime>
#include <QByteArray>
#include <QtGlobal>

// Sets the computer's time zone for the rest of the test. POSIX zones need no time-zone database:
// "XST-14" is 14 hours ahead of UTC, "XST+12" 12 hours behind.
inline void useTimeZone(const QByteArray& zone)
{
    qputenv("TZ", zone);
    tzset();
}
