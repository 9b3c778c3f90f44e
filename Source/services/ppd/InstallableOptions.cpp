/*
 * Decides which features the printer's hardware offers, from the default choices in the PPD's
 * InstallableOptions group. LoadInstallableOptions copies those choices into gLoaded, so the
 * queries do not need the PPD afterwards. A feature query looks for the first table row that names
 * the feature and lists the recorded choice of the row's option, then takes its answer from that
 * row. Before a load, and after UnloadInstallableOptions, the queries find nothing.
 */
#include "services/ppd/InstallableOptions.h"

#include <algorithm>
#include <map>

#include "services/ppd/LibCups.h"
#include "services/settings/Localization.h"

namespace {

constexpr char kPunchOption[] = "Option2";
constexpr char kCoilPunchOption[] = "Option3";
constexpr char kTrimmerOption[] = "Option4";

constexpr std::string_view kStandard = "StdFinisher";
constexpr std::string_view kAdvanced = "AdvFinisher";
constexpr std::string_view kProfessional = "ProfFinisher";
constexpr std::string_view kProduction = "ProdFinisher";
constexpr std::string_view kR5 = "R5Finisher";
constexpr std::string_view kStacker = "HCS";
constexpr std::string_view kStackerAndR5 = "HCSR5Finisher";

// One row joins features with the same requirement. With Option2 at 2Hole3Hole, the 2 and 3 hole
// features are installed and the 4 hole ones are not.
const _InstalledFeatureMap kFeatures[] = {
    {{"SlipSheets", "Offset"},
     kFinisherOption,
     {kStandard, kAdvanced, kProfessional, kProduction, kR5, kStacker, kStackerAndR5}},
    {{"1StapleTL", "1StapleT", "1StapleTR", "1StapleR", "1StapleBR", "1StapleB", "1StapleBL", "1StapleL", "2StaplesL",
      "2StaplesT", "2StaplesR", "2StaplesB"},
     kFinisherOption,
     {kStandard, kAdvanced, kProfessional, kProduction, kR5, kStackerAndR5}},
    {{"ZFoldHalfLeft", "ZFoldHalfRight", "CFoldSingleInside", "CFoldSingleOutside", "ZFoldSingleInside",
      "ZFoldSingleOutside"},
     kFinisherOption,
     {kAdvanced, kProduction, kR5, kStackerAndR5}},
    {{"BiFoldMultiple", "BiFoldStapleMultiple", "BiFoldSingleInside", "BiFoldSingleOutside"},
     kFinisherOption,
     {kProfessional, kProduction, kR5, kStackerAndR5}},

    {{"SimpleCatchTrayKey"},
     kFinisherOption,
     {kAdvanced, kProfessional, kProduction, kR5, kStacker, kStackerAndR5},
     "Top Tray",
     3},
    {{"StackerTray1Key"},
     kFinisherOption,
     {kStandard, kAdvanced, kProfessional, kProduction, kR5, kStacker, kStackerAndR5},
     "Main Tray",
     4},
    {{"SimpleHCSCatchTrayKey"}, kFinisherOption, {kStackerAndR5}, "Top Tray-HCS"},
    {{"HCSStackerTray1Key"}, kFinisherOption, {kStackerAndR5}, "StackerTray-HCS"},

    {{"GBCAdvancedPunchKey"}, kCoilPunchOption, {"True"}},
    {{"SquareFoldTrimmerKey"}, kTrimmerOption, {"True"}},

    {{"2HolePunchL", "2HolePunchT", "2HolePunchR", "2HolePunchB"}, kPunchOption, {"2Hole3Hole", "2Hole4Hole"}},
    {{"3HolePunchL", "3HolePunchT", "3HolePunchR", "3HolePunchB"}, kPunchOption, {"2Hole3Hole"}},
    {{"4HolePunchL", "4HolePunchT", "4HolePunchR", "4HolePunchB"}, kPunchOption, {"2Hole4Hole"}},

    {{"R5Finisher"}, kFinisherOption, {kR5}},
    {{"HCSR5Finisher"}, kFinisherOption, {kStackerAndR5}},
    {{"HCSFinisher"}, kFinisherOption, {kStacker}},
};

// The rows are borrowed, so the table given to LoadInstallableOptions must outlive the load.
struct Loaded {
    InstalledFeatureMap featureMap;
    std::map<std::string, std::string, std::less<>> choices;  // by option
};
// Being set means loaded, even if no choice was recorded: such a load answers false but still
// blocks the next one until UnloadInstallableOptions.
std::optional<Loaded> gLoaded;

bool Contains(const std::vector<std::string_view>& names, std::string_view name)
{
    return std::ranges::find(names, name) != names.end();
}

// A row that names the feature but not the choice does not end the search. With Option1 at HCS,
// SlipSheets matches the first row, while 1StapleT finds no row that lists HCS and gives NULL. The
// result points into the caller's table, not into gLoaded.
const _InstalledFeatureMap* FindInstalledRow(std::string_view feature)
{
    if (!gLoaded)
        return nullptr;
    for (const _InstalledFeatureMap& row : gLoaded->featureMap) {
        if (Contains(row.features, feature) &&
            (!row.option || Contains(row.choices, getInstallableOptionValue(row.option).value_or(""))))
            return &row;
    }
    return nullptr;
}

// Needs gLoaded to be set. An option without a marked choice leaves no entry, and emplace keeps
// the first choice if a keyword comes twice.
void RecordMarkedChoices(PPDRef ppd, const ppd_group_t& group)
{
    for (const ppd_option_t& option : std::span(group.options, group.num_options)) {
        if (const ppd_choice_t* marked = ppdFindMarkedChoice(ppd, option.keyword))
            gLoaded->choices.emplace(option.keyword, marked->choice);
    }
}

}  // namespace

// Only the address and length are constant. The vectors in kFeatures are built during start-up, so
// static initialisers elsewhere cannot count on the rows.
constinit const InstalledFeatureMap InstalledFeatures = kFeatures;

bool LoadInstallableOptions(PPDRef ppd, InstalledFeatureMap features)
{
    if (gLoaded || !ppd)
        return false;
    gLoaded = Loaded{features, {}};
    // RecordMarkedChoices reads marks, so the defaults must be marked first. This also discards
    // marks set in the PPD earlier.
    ppdMarkDefaults(ppd);
    for (const ppd_group_t& group : std::span(ppd->groups, ppd->num_groups)) {
        if (std::string_view(group.name) == "InstallableOptions")
            RecordMarkedChoices(ppd, group);
    }
    return !gLoaded->choices.empty();
}

void UnloadInstallableOptions()
{
    gLoaded.reset();
}

std::optional<std::string> getInstallableOptionValue(std::string_view option)
{
    if (!gLoaded)
        return std::nullopt;
    const auto found = gLoaded->choices.find(option);
    return found == gLoaded->choices.end() ? std::nullopt : std::optional(found->second);
}

// False for a stacker alone, whose choice is HCS, and when nothing is loaded, since an empty
// optional never equals a text.
bool HasStackerBeforeFinisher()
{
    return getInstallableOptionValue(kFinisherOption) == "HCSR5Finisher";
}

bool getInstalledFeature(std::string_view feature)
{
    return FindInstalledRow(feature);
}

// Zero and empty differ: SlipSheets, when installed, gives the 0 of a row that sets no value,
// while a feature that is not installed gives no value. StackerTray1Key gives 4.
std::optional<SInt32> getInstallableOptionTicketValue(std::string_view feature)
{
    const _InstalledFeatureMap* row = FindInstalledRow(feature);
    return row ? std::optional(row->ticketValue) : std::nullopt;
}

// Empty also for an installed feature whose row has no label, such as GBCAdvancedPunchKey.
std::optional<std::string> CopyLocalizedStringForInstalledFeatureFromPlugin(std::string_view feature,
                                                                            CFBundleRef bundle)
{
    const _InstalledFeatureMap* row = FindInstalledRow(feature);
    return row && row->labelKey ? std::optional(Localized(bundle, row->labelKey)) : std::nullopt;
}
