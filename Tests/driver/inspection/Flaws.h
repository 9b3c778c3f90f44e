// What would catch the eye in a window: missing texts, clipped texts, and controls out of place.
#pragma once

#include <string>
#include <vector>

#include "platform/toolbox/Handles.h"

// A phrase for each.
std::vector<std::string> FindFlaws(WindowRef window);
