/*
 * Turns typed page text into ranges or single pages, and shows the alert for text that is refused.
 * RangeParser reads from left to right and remembers only an open start page and a pending dash.
 * Numbers and marks both lead to closeRange, which checks the order and stores the range. The
 * caller's vector is replaced only when every step has succeeded.
 */
#include "specialpages/model/PageRanges.h"

#include <optional>

#include "platform/foundation/Text.h"
#include "platform/toolbox/Alerts.h"
#include "services/settings/Localization.h"
#include "services/ui/InputLimiter.h"
#include "specialpages/SpecialPagesKeys.h"

namespace {

constexpr std::string_view kDigits = "0123456789";

// A range is complete as soon as it has its end, so nothing needs to separate it from the next.
class RangeParser {
public:
    std::vector<PageRange> ranges;

    OSStatus parse(std::string_view text)
    {
        // "1, 4-6, 10-" becomes {1, 1}, {4, 3} and a range from 10 to kLargestPageNumber.
        while (!text.empty()) {
            const std::string_view digits = text.substr(0, text.find_first_not_of(kDigits));
            const OSStatus status = digits.empty() ? takeMark(text.front()) : takeNumber(LeadingInteger(digits));
            if (status != noErr)
                return status;
            text.remove_prefix(std::max<size_t>(digits.size(), 1));
        }
        // The end of the text counts as a comma, which closes a number or an open range still
        // waiting. Text without any page, such as "" or ",", leaves `ranges` empty and is refused.
        const OSStatus status = takeMark(',');
        return status == noErr && ranges.empty() ? kInvalidPagesErr : status;
    }

private:
    OSStatus takeNumber(SInt32 page)
    {
        if (page > kLargestPageNumber)
            return kPageNumberLimitErr;
        if (hasDash)
            return closeRange(page);
        // Two numbers without a dash are two pages: "4 6" gives 4 and 6. The result can be ignored
        // because a range from a page to itself is never out of order.
        if (first)
            closeRange(*first);
        first = page;
        return noErr;
    }

    OSStatus takeMark(char mark)
    {
        if (mark == '-')
            return std::exchange(hasDash, true) ? kInvalidPagesErr : noErr;
        // Spaces and other characters are skipped and leave a pending dash alone, so "4 - 6" reads
        // as "4-6".
        if (mark != ',')
            return noErr;
        if (!first)
            return hasDash ? kInvalidPagesErr : noErr;
        return closeRange(hasDash ? kLargestPageNumber : *first);
    }

    OSStatus closeRange(SInt32 last)
    {
        // A range without a start begins at page 1: "-5" is stored as {1, 5}.
        const SInt32 start = std::exchange(first, std::nullopt).value_or(1);
        hasDash = false;
        if (start > last)
            return kInvalidRangeOrderErr;
        ranges.push_back({start, last - start + 1});
        return noErr;
    }

    std::optional<SInt32> first;
    bool hasDash = false;
};

OSStatus SplitIntoSinglePages(std::vector<PageRange>* ranges)
{
    std::vector<PageRange> pages;
    for (const PageRange& range : *ranges) {
        // Checked before a range is expanded, so an open range cannot fill memory first. The limit
        // is for all ranges together, and repeated pages count each time.
        if (std::ssize(pages) + range.count > kMostSinglePages)
            return kInvalidPagesErr;
        for (SInt32 page = range.first; page <= range.last(); ++page)
            pages.push_back({page, 1});
    }
    *ranges = std::move(pages);
    return noErr;
}

}  // namespace

OSStatus CreatePageRangesBySeparatingString(std::string_view text, bool asRanges, std::vector<PageRange>* pages)
{
    if (!pages)
        return paramErr;

    RangeParser parser;
    OSStatus status = parser.parse(text);
    if (status == noErr && !asRanges)
        status = SplitIntoSinglePages(&parser.ranges);
    if (status == noErr)
        *pages = std::move(parser.ranges);
    return status;
}

std::string PageRangeText(SInt32 first, SInt32 last)
{
    return first == last ? Format("%d", first) : Format("%d-%d", first, last);
}

void SpecialPagesUserNotification(OSStatus code, CFBundleRef bundle)
{
    constexpr struct {
        OSStatus code;
        const char* titleKey;
        const char* messageKey;
    } kAlerts[] = {
        {kPageNumberLimitErr, "Page Number Limit Title", "Page Number Limit"},
        {kInvalidPagesErr, "Invalid Pages Title", "Invalid Page Ranges"},
        {kInvalidRangeOrderErr, "Invalid Ranges Title", "Invalid Range Order"},
        {kInvalidPageNumbersErr, "Invalid Page Numbers Title", "Invalid Page Numbers Message"},
    };
    for (const auto& alert : kAlerts) {
        if (alert.code == code) {
            CFUserNotificationDisplayNotice(AlertLevel::Caution, Localized(bundle, alert.titleKey),
                                            LocalizedFormat(bundle, alert.messageKey, CountDigits(kLargestPageNumber)));
        }
    }
}
