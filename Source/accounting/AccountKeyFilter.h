// Keeps user and account IDs short, and free of the characters that separate fields in the printer's records.
#pragma once

#include "platform/toolbox/Events.h"

// A text input handler for an ID field. What it refuses, typed or pasted, it refuses whole, with a beep.
OSStatus accountKeyFilter(const Event& event);
