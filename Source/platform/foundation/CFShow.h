// Objects in diagnostics.
#pragma once

#include "platform/foundation/CFBase.h"

// One line on standard error, with the contents at any depth: {Color = 2; Names = ("a", "b")}.
void CFShow(CFTypeRef object);
