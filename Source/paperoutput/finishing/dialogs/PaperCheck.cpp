/*
 * Compares the name of the session's paper with the names a device accepts, and shows an alert
 * when none fits. Callers pass one of the two constant tables and go on only when the answer is
 * true.
 */
#include "paperoutput/finishing/dialogs/PaperCheck.h"

#include <algorithm>

#include "platform/toolbox/Alerts.h"
#include "services/plugin/Hooks.h"
#include "services/settings/Localization.h"
#include "services/ticket/Ticket.h"

namespace {

constexpr std::string_view kCoilPunchNames[] = {"iso-a4", "na-letter"};

// Matched as case-sensitive parts of the name. "tabloid" does not cover "Oversized Tabloid", so
// that has its own entry, and sizes are listed with and without spaces around the x.
constexpr std::string_view kTrimmerNames[] = {
    "na-letter", "na-legal",     "tabloid",           "iso-a4",     "a3",      "b4",        "8K",
    "SRA 3",     "Oversized A4", "Oversized Tabloid", "Letter Tab", "8.5x13",  "8.5 x 13",  "9x11",
    "9 x 11",    "11x15",        "11 x 15",           "12x18",      "12 x 18", "13x18",     "13 x 18",
    "215x315",   "215 x 315",    "226x310",           "226 x 310",  "310x432", "310 x 432", "328x453",
    "328 x 453",
};

bool checkForSupportedPaperSize(const SupportedPapers& papers)
{
    // Without a paper name the empty string contains none of the parts, so the paper is refused.
    const std::string name = GetPageFormatPaperName(GetCurrentPrintSession()).value_or("");
    return std::ranges::any_of(papers.nameParts,
                               [&](std::string_view part) { return name.find(part) != std::string::npos; });
}

}  // namespace

constinit const SupportedPapers kCoilPunchPapers{kCoilPunchNames, "A4 and Letter."};

// The text is only shown, never compared, so a change to kTrimmerNames has to be repeated here by
// hand.
constinit const SupportedPapers kSquareFoldTrimmerPapers{
    kTrimmerNames,
    "A4, 11 x 15”, Letter (8.5 x 11”), Legal (8.5 x 14”), Tabloid (11 x 17”), 8.5 x 13”, Letter Tab (9 x 11”), "
    "11 x 15”, Oversized Tabloid (12 x 18), 13 x 18”, A3 (297 x 420), JIS B4 (257 x 364), "
    "Oversized A4 (223 x 297mm), SRA3 (320 x 450), 8K (267 x 388mm), 8K (270 x 390mm), 215 x 315mm, 226 x 310mm, "
    "310 x 432mm, and 328 x 453mm."};

bool CheckPaperOrAlert(CFBundleRef bundle, const SupportedPapers& papers, std::string_view errorKey)
{
    if (checkForSupportedPaperSize(papers))
        return true;
    // The list is joined on with nothing in between and is not localized, so the localized text
    // has to end with its own space.
    const std::string explanation = Localized(bundle, std::string(errorKey) + "DetailedError").append(papers.list);
    CFUserNotificationDisplayNotice(AlertLevel::Caution, Localized(bundle, errorKey), explanation);
    return false;
}
