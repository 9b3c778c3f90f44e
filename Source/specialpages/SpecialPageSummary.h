// A special page in one line.
#pragma once

#include "specialpages/model/SpecialPage.h"

// Names only what is set.
std::string CopySpecialPageSummary(const SpecialPage& page, CFBundleRef bundle);
