// Moments as the ticket has them: seconds since 1 January 1904, by the local clock.
#pragma once

#include "platform/Types.h"

SInt64 CurrentMoment();

// In seconds since midnight.
SInt32 TimeOfDay(SInt64 moment);
// Today, unless that has passed.
SInt64 NextMomentAt(SInt32 timeOfDay);

SInt64 StartOfTomorrow();
