// The steps by name.
#pragma once

#include <string>

class Run;

// Throws Refusal. A line without words does nothing.
void DoStep(Run& run, const std::string& line);
