// The colour picker, which runs until it is answered.
#pragma once

#include <optional>

#include "platform/Types.h"

// Nothing after Cancel.
std::optional<RGBColor> PickColor(RGBColor initial);
