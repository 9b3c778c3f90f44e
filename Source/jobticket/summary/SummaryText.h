// A job's settings in words.
#pragma once

#include <string>

#include "platform/foundation/CFBundle.h"
#include "services/ticket/Values.h"

// Job notes, job setup, output and image adjustment; one setting a line, indented with tabs.
std::string buildSummaryText(CFBundleRef bundle, DictionaryView settings);
