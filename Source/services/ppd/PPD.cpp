/*
 * Opens the current printer's PPD through libcups and translates between its choices, menu items
 * and setting values. PPDGetCurrent locates the file through the session kept by the hooks, so
 * Initialize must have run before the first call; later calls get the cached handle until
 * PPDCloseCurrent. Menus and PPDOfferedTicketValues both go through ForEachChoice, which keeps
 * their order and filtering alike. The marks inside the PPD are shared state, and testing choices
 * for conflicts changes them.
 */
#include "services/ppd/PPD.h"

#include <cstdio>
#include <functional>
#include <span>

#include "platform/toolbox/Controls.h"
#include "platform/toolbox/Menus.h"
#include "services/Conventions.h"
#include "services/System.h"
#include "services/plugin/Hooks.h"
#include "services/ppd/LibCups.h"
#include "services/ticket/Values.h"

namespace {

// Stays NULL after a failed attempt, so the next PPDGetCurrent tries again.
PPDRef gPPD = nullptr;

// The localiser is a plug-in of its own, which not every installation has.
void LocalizeTexts(PPDRef ppd)
{
    const std::string path =
        CFBundleGetResourcePath(CFBundleGetBundleWithIdentifier(kFeaturesBundleIdentifier), "Vantapod.plugin");
    const auto localizer = Adopt(CFBundleCreate(path));
    // The cast is unchecked: the exported function has to take one PPDRef and return nothing.
    // Without it the texts stay as they were.
    if (void* function = CFBundleGetFunctionPointerForName(localizer, "InvokeLocalizedPPD"))
        reinterpret_cast<void (*)(PPDRef)>(function)(ppd);
}

// Keywords are stored in the PPD's own encoding, so the UTF-8 name is converted before the search.
// libcups answers NULL for a NULL PPD.
ppd_option_t* FindOption(PPDRef ppd, std::string_view option)
{
    return ppdFindOption(ppd, ConvertFromUTF8(option, PPDGetEncoding(ppd)).c_str());
}

// Marks the printer's defaults, then the choice.
bool ConflictsWithDefaults(PPDRef ppd, const ppd_option_t& option, const char* choice)
{
    // Without this reset, marks left by earlier calls would count among the conflicts that
    // ppdMarkOption returns.
    ppdMarkDefaults(ppd);
    return ppdMarkOption(ppd, option.keyword, choice) > 0;
}

// In the PPD's order, with the setting value of each, or none where the tables do not know it. With `markDefaults`,
// the choices that conflict with the printer's defaults are left out, and the last one tried stays marked.
void ForEachChoice(PPDRef ppd, std::string_view option, const ppd_option_t& found, bool markDefaults,
                   const std::function<void(const ppd_choice_t&, std::optional<SInt32> value)>& each)
{
    for (const ppd_choice_t& choice : std::span(found.choices, found.num_choices)) {
        if (!markDefaults || !ConflictsWithDefaults(ppd, found, choice.choice))
            each(choice, PPDFindTicketValue(option, choice.choice));
    }
}

// libcups passes the bytes of a PPD that says it is UTF-8 on as they are.
std::string TextOf(const ppd_choice_t& choice)
{
    return EncodeUTF8(DecodeUTF8(choice.text));
}

}  // namespace

PPDRef PPDGetCurrent()
{
    if (gPPD)
        return gPPD;
    const auto url =
        Adopt(PMPrinterCopyDescriptionURL(PMSessionGetCurrentPrinter(GetCurrentPrintSession()), kPMPPDDescriptionType));
    gPPD = url ? ppdOpenFile(CFURLGetFileSystemPath(url).c_str()) : nullptr;
    // Runs once for each PPD opened, before its handle is first given out, so no caller sees the
    // texts half changed.
    if (gPPD && RunningOn105OrLater())
        LocalizeTexts(gPPD);
    return gPPD;
}

void PPDCloseCurrent()
{
    // Clears the cache as it closes, so the next PPDGetCurrent opens the file afresh. Handles and
    // views obtained earlier are invalid from here on; ppdClose accepts NULL.
    ppdClose(std::exchange(gPPD, nullptr));
}

TextEncoding PPDGetEncoding(PPDRef ppd)
{
    using enum TextEncoding;
    constexpr std::pair<std::string_view, TextEncoding> kEncodings[] = {
        {"ISOLatin1", ISOLatin1}, {"ISOLatin2", ISOLatin2}, {"ISOLatin5", ISOLatin5},
        {"JIS83-RKSJ", ShiftJIS}, {"UTF-8", UTF8},          {"UTF8", UTF8},
    };
    for (const auto& [name, encoding] : kEncodings) {
        if (ppd && ppd->lang_encoding && name == ppd->lang_encoding)
            return encoding;
    }
    // Reached for a NULL PPD, for one without an encoding and for a name that is not in the table.
    return MacRoman;
}

// The view points into the PPD, so copy it if it must outlast PPDCloseCurrent.
std::string_view PPDGetManufacturer(PPDRef ppd)
{
    return ppd && ppd->manufacturer ? ppd->manufacturer : "";
}

std::optional<std::string> PPDCopyChoiceText(PPDRef ppd, std::string_view option, std::string_view choice)
{
    // ppdFindChoice answers NULL for a NULL option, so a missing option and a missing choice both
    // give an empty result.
    const ppd_choice_t* found =
        ppdFindChoice(FindOption(ppd, option), ConvertFromUTF8(choice, PPDGetEncoding(ppd)).c_str());
    return found ? std::optional(TextOf(*found)) : std::nullopt;
}

// Reads the default written in the PPD, so choices marked by other calls do not affect it.
std::optional<std::string> PPDCopyDefaultChoice(PPDRef ppd, std::string_view option)
{
    const ppd_option_t* found = FindOption(ppd, option);
    return found ? std::optional(ConvertToUTF8(found->defchoice, PPDGetEncoding(ppd))) : std::nullopt;
}

SInt32 PPDPopulateMenuWithChoices(MenuRef menu, PPDRef ppd, std::string_view option, FourCharCode command,
                                  bool markDefaults)
{
    // A NULL PPD leaves the old items in place, whereas an option missing from the PPD leaves the
    // menu empty.
    if (!ppd || DeleteAllMenuItems(menu) != noErr)
        return 0;

    const ppd_option_t* found = FindOption(ppd, option);
    if (!found) {
        std::fprintf(stderr, "Expected PPD option not found: %s\n", std::string(option).c_str());
        return 0;
    }

    ForEachChoice(ppd, option, *found, markDefaults, [&](const ppd_choice_t& choice, std::optional<SInt32> value) {
        // Choices absent from the tables are logged; those whose table value is kPPDUnknownChoice
        // are dropped without a message.
        if (!value)
            std::fprintf(stderr, "Skipped unrecognized choice in PPD: %s\n", choice.choice);
        else if (*value != kPPDUnknownChoice)
            AppendMenuItem(menu, {TextOf(choice), command, *value});
    });
    return CountMenuItems(menu);
}

SInt32 PPDPopulatePopupWithChoices(ControlRef popup, PPDRef ppd, std::string_view option, bool markDefaults)
{
    return PPDPopulateMenuWithChoices(GetControlMenu(popup), ppd, option, 0, markDefaults);
}

std::vector<SInt32> PPDOfferedTicketValues(PPDRef ppd, std::string_view option)
{
    std::vector<SInt32> values;
    if (const ppd_option_t* found = ppd ? FindOption(ppd, option) : nullptr) {
        ForEachChoice(ppd, option, *found, true, [&](const ppd_choice_t&, std::optional<SInt32> value) {
            if (value && *value != kPPDUnknownChoice)
                values.push_back(*value);
        });
        // The last choice tried is still marked at this point; this gives later readers of the
        // marks the printer's defaults again.
        ppdMarkDefaults(ppd);
    }
    return values;
}

// The default stands in only for a missing ticket choice. A ticket choice that the tables do not
// know sets *value to kPPDUnknownChoice instead.
void PPDGetTicketValueForChoiceOrDefault(PPDRef ppd, PMTicketRef ticket, std::string_view option, SInt32* value)
{
    auto choice = PPDCopyCurrentChoice(ticket, option);
    if (!choice)
        choice = PPDCopyDefaultChoice(ppd, option);
    if (choice)
        *value = PPDTicketValueForChoice(option, *choice);
}

std::optional<std::string> PPDCopyCurrentChoice(PMTicketRef ticket, std::string_view option)
{
    return DictionaryView(PMTicketGetPPDDict(ticket)).string(option);
}

void PPDSetCurrentChoice(PMTicketRef ticket, std::string_view option, std::string_view choice)
{
    // PPDChoiceForTicketValue answers an unknown value with an empty text, so passing its result
    // on leaves the ticket's earlier choice in place.
    if (!option.empty() && !choice.empty())
        CFDictionarySetValue(PMTicketGetPPDDict(ticket), option, Value(choice).get());
}

MediaLimits GetMediaLimits()
{
    // At 72 points to the inch, this is 6 by 6 inches up to 12 by 12.
    constexpr MediaLimits kWithoutPPD{432, 432, 864, 864};
    const PPDRef ppd = PPDGetCurrent();
    return ppd ? MediaLimits{ppd->custom_min[0], ppd->custom_min[1], ppd->custom_max[0], ppd->custom_max[1]}
               : kWithoutPPD;
}
