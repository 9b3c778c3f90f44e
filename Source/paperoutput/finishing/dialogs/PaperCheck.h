// Some finishing devices take only some papers.
#pragma once

#include <span>
#include <string_view>

#include "platform/foundation/CFBundle.h"

struct SupportedPapers {
    std::span<const std::string_view> nameParts;  // a paper is taken when its name contains one of them
    std::string_view list;                        // for the alert
};

// Whether the page format has such a paper. If not, an alert says so, with the texts of `errorKey` and of that key
// followed by "DetailedError".
bool CheckPaperOrAlert(CFBundleRef bundle, const SupportedPapers& papers, std::string_view errorKey);

extern const SupportedPapers kCoilPunchPapers;
extern const SupportedPapers kSquareFoldTrimmerPapers;
