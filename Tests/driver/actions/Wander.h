// The `wander` step: random things that a person could do, the same for the same seed.
#pragma once

#include "platform/Types.h"

class Run;

// Never closes the window that is in front now, and ends by cancelling those that it has opened.
void Wander(Run& run, SInt32 seed, SInt32 count);
