// Which finisher, punch and trimmer the printer has, and so which features the panels may offer.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/CFBundle.h"
#include "services/ppd/PPD.h"

// The option that names the finisher.
constexpr char kFinisherOption[] = "Option1";

// The features are installed when the option has one of the choices.
struct _InstalledFeatureMap {
    std::vector<std::string_view> features;
    const char* option;  // NULL: always installed
    std::vector<std::string_view> choices;
    const char* labelKey = nullptr;
    SInt32 ticketValue = 0;
};
using InstalledFeatureMap = std::span<const _InstalledFeatureMap>;

extern const InstalledFeatureMap InstalledFeatures;

// True when any option was recorded. Does nothing until the options loaded before are unloaded.
bool LoadInstallableOptions(PPDRef ppd, InstalledFeatureMap features);
void UnloadInstallableOptions();

// The keyword of the option's marked choice.
std::optional<std::string> getInstallableOptionValue(std::string_view option);

// A high capacity stacker stands between the printer and the finisher, so that the finisher's trays come second.
bool HasStackerBeforeFinisher();

bool getInstalledFeature(std::string_view feature);
std::optional<SInt32> getInstallableOptionTicketValue(std::string_view feature);
std::optional<std::string> CopyLocalizedStringForInstalledFeatureFromPlugin(std::string_view feature,
                                                                            CFBundleRef bundle);
