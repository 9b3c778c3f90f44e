// The current printer's PPD, and the choices of its options as our own setting values.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Text.h"
#include "platform/printing/PMTicket.h"
#include "platform/toolbox/Handles.h"

// libcups's ppd_file_t.
using PPDRef = struct ppd_file_s*;

// Opened at first use, until PPDCloseCurrent. NULL when that fails; every other call accepts NULL.
PPDRef PPDGetCurrent();
void PPDCloseCurrent();

// For keywords only: libcups has made the texts UTF-8, also in a PPD that names no encoding.
TextEncoding PPDGetEncoding(PPDRef ppd);
std::string_view PPDGetManufacturer(PPDRef ppd);

// Always UTF-8: bytes that are not become U+FFFD.
std::optional<std::string> PPDCopyChoiceText(PPDRef ppd, std::string_view option, std::string_view choice);
std::optional<std::string> PPDCopyDefaultChoice(PPDRef ppd, std::string_view option);

// Replaces the items by the option's choices, each with its setting value as refCon, and answers their number. With
// `markDefaults`, choices that conflict with the printer's defaults are left out.
SInt32 PPDPopulateMenuWithChoices(MenuRef menu, PPDRef ppd, std::string_view option, FourCharCode command,
                                  bool markDefaults);
SInt32 PPDPopulatePopupWithChoices(ControlRef popup, PPDRef ppd, std::string_view option, bool markDefaults);
// The refCons of such a menu with `markDefaults`, in its order. Several choices may stand for one value.
std::vector<SInt32> PPDOfferedTicketValues(PPDRef ppd, std::string_view option);

constexpr SInt32 kPPDUnknownChoice = -1;

// Empty, or kPPDUnknownChoice, when the tables do not know it.
std::string_view PPDChoiceForTicketValue(std::string_view option, SInt32 value);
SInt32 PPDTicketValueForChoice(std::string_view option, std::string_view choice);
std::optional<SInt32> PPDFindTicketValue(std::string_view option, std::string_view choice);

// Of the ticket's choice, or else of the PPD's default. `*value` is left alone when there is neither.
void PPDGetTicketValueForChoiceOrDefault(PPDRef ppd, PMTicketRef ticket, std::string_view option, SInt32* value);

std::optional<std::string> PPDCopyCurrentChoice(PMTicketRef ticket, std::string_view option);
// Does nothing for an empty choice.
void PPDSetCurrentChoice(PMTicketRef ticket, std::string_view option, std::string_view choice);

// Of custom page sizes, in points.
struct MediaLimits {
    float minimumWidth;
    float minimumLength;
    float maximumWidth;
    float maximumLength;
};
MediaLimits GetMediaLimits();
