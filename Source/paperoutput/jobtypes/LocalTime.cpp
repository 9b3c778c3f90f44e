/*
 * Adds the local offset from UTC and the shift between the epochs to the system clock, so that
 * days are plain multiples of 86400 seconds.
 */
#include "paperoutput/jobtypes/LocalTime.h"

#include <ctime>

constexpr SInt64 kSecondsInADay = 24 * 60 * 60;
constexpr SInt64 kSecondsFrom1904To1970 = 2082844800;

SInt64 CurrentMoment()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return now + local.tm_gmtoff + kSecondsFrom1904To1970;
}

SInt32 TimeOfDay(SInt64 moment)
{
    return static_cast<SInt32>((moment % kSecondsInADay + kSecondsInADay) % kSecondsInADay);
}

SInt64 NextMomentAt(SInt32 timeOfDay)
{
    const SInt64 now = CurrentMoment();
    // At 15:00, a choice of 14:00 lies 3600 seconds back, which TimeOfDay wraps to 82800: 23 hours
    // ahead.
    return now + TimeOfDay(timeOfDay - now);
}

SInt64 StartOfTomorrow()
{
    const SInt64 now = CurrentMoment();
    return now - TimeOfDay(now) + kSecondsInADay;
}
