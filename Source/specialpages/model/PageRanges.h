// Pages as the user types them: "1, 4-6, 10-".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/CFBundle.h"

struct PageRange {
    SInt32 first;
    SInt32 count;

    SInt32 last() const { return first + count - 1; }
};

constexpr OSStatus kPageNumberLimitErr = 1000;
constexpr OSStatus kInvalidPagesErr = 1001;
constexpr OSStatus kInvalidRangeOrderErr = 1002;
constexpr OSStatus kInvalidPageNumbersErr = 1003;  // for callers that refuse page 0

// The most pages that a text may stand for when each is to become a record.
constexpr SInt32 kMostSinglePages = 10000;

// Without `asRanges` every page gets a record of its own. `*pages` is untouched after an error.
OSStatus CreatePageRangesBySeparatingString(std::string_view text, bool asRanges, std::vector<PageRange>* pages);

// "4-6", or "4" for one page.
std::string PageRangeText(SInt32 first, SInt32 last);

// The alert for one of the four errors; nothing for any other code.
void SpecialPagesUserNotification(OSStatus code, CFBundleRef bundle);
