/*
 * Checks which features count as installed for the options a PPD declares, and which ticket value
 * and label a feature has. A test equips the fixture's job with a varied PPD, and with a feature
 * table of its own where needed, and then asks by feature or option name. What is loaded stays
 * until it is unloaded, which `equip` does before it loads again.
 */
#include "services/PrinterFixture.h"
#include "services/ppd/InstallableOptions.h"

namespace {

// Those of the features that are installed, with blanks between them.
std::string Installed(std::initializer_list<const char*> features)
{
    // Names come out in the order they are asked for, so an expected text has to keep to that
    // order.
    std::string installed;
    for (const char* feature : features) {
        if (getInstalledFeature(feature))
            installed.append(installed.empty() ? "" : " ").append(feature);
    }
    return installed;
}

using InstallableOptions = PrinterFixture;

TEST_F(InstallableOptions, EachFinisherHasItsFeatures)
{
    // A single option decides here, and its value alone adds or removes features: HCS is the one
    // finisher without 1StapleL, and HCSStackerTray1Key comes with HCSR5Finisher but not with HCS.
    const std::pair<const char*, const char*> cases[] = {
        {"StdFinisher", "Offset 1StapleL"},
        {"AdvFinisher", "Offset 1StapleL ZFoldHalfLeft SimpleCatchTrayKey"},
        {"ProfFinisher", "Offset 1StapleL BiFoldMultiple SimpleCatchTrayKey"},
        {"ProdFinisher", "Offset 1StapleL ZFoldHalfLeft BiFoldMultiple SimpleCatchTrayKey"},
        {"R5Finisher", "Offset 1StapleL ZFoldHalfLeft BiFoldMultiple SimpleCatchTrayKey R5Finisher"},
        {"HCS", "Offset SimpleCatchTrayKey HCSFinisher"},
        {"HCSR5Finisher", "Offset 1StapleL ZFoldHalfLeft BiFoldMultiple SimpleCatchTrayKey HCSStackerTray1Key"},
    };
    for (const auto& [finisher, features] : cases) {
        ASSERT_TRUE(equip(PPDVariant().withDefault(kFinisherOption, finisher)));
        EXPECT_EQ(getInstallableOptionValue(kFinisherOption), finisher);
        EXPECT_EQ(Installed({"Offset", "1StapleL", "ZFoldHalfLeft", "BiFoldMultiple", "SimpleCatchTrayKey",
                             "HCSStackerTray1Key", "R5Finisher", "HCSFinisher"}),
                  features);
    }
}

TEST_F(InstallableOptions, PunchesAndTheTrimmerHaveOptionsOfTheirOwn)
{
    // Each row changes one option and leaves the others at their defaults. "None" for Option2
    // removes the punches, "2Hole4Hole" brings the four-hole in place of the three-hole one, and
    // "False" for Option3 or Option4 removes the one feature tied to it.
    const struct {
        const char *option, *choice, *features;
    } cases[] = {
        {"Option2", "None", "GBCAdvancedPunchKey SquareFoldTrimmerKey"},
        {"Option2", "2Hole4Hole", "2HolePunchT 4HolePunchB GBCAdvancedPunchKey SquareFoldTrimmerKey"},
        {"Option3", "False", "2HolePunchT 3HolePunchR SquareFoldTrimmerKey"},
        {"Option4", "False", "2HolePunchT 3HolePunchR GBCAdvancedPunchKey"},
    };
    for (const auto& c : cases) {
        equip(PPDVariant().withDefault(c.option, c.choice));
        EXPECT_EQ(
            Installed({"2HolePunchT", "3HolePunchR", "4HolePunchB", "GBCAdvancedPunchKey", "SquareFoldTrimmerKey"}),
            c.features);
    }
}

TEST_F(InstallableOptions, WithoutTheirGroupOnlyWhatNeedsNoneIsInstalled)
{
    // `needy` asks for a choice of Option3, while `always` names no option and is installed even
    // without the group. "ALWAYS" is not found, as case counts in names.
    static const _InstalledFeatureMap kFeatures[] = {{{"needy"}, "Option3", {"True"}}, {{"always"}, nullptr, {}}};
    EXPECT_FALSE(equip(PPDVariant().replacing("InstallableOptions", "Accessories"), kFeatures));
    EXPECT_EQ(Installed({"needy", "always", "ALWAYS"}), "always");
    EXPECT_EQ(getInstallableOptionValue("Option3"), std::nullopt);
}

TEST_F(InstallableOptions, StayUntilTheyAreUnloaded)
{
    equip();
    // A second load is refused while one is in place, and its empty table does not displace the
    // first.
    EXPECT_FALSE(LoadInstallableOptions(PPDGetCurrent(), {}));
    EXPECT_TRUE(getInstalledFeature("SlipSheets"));
    EXPECT_EQ(getInstallableOptionValue("Duplex"), std::nullopt);

    UnloadInstallableOptions();
    EXPECT_FALSE(getInstalledFeature("SlipSheets"));
    EXPECT_EQ(getInstallableOptionValue(kFinisherOption), std::nullopt);
    EXPECT_FALSE(LoadInstallableOptions(nullptr, InstalledFeatures));
}

TEST_F(InstallableOptions, ValueAndLabelComeFromInstalledRows)
{
    // For `tray` the first row is not installed and the next two are, so the earlier of these
    // gives 2 and "Two". `absent` stands only in the row that is not installed, and `bare` is
    // installed but has no label.
    static const _InstalledFeatureMap kFeatures[] = {
        {{"tray", "absent"}, "Option3", {"False"}, "one", 1},
        {{"tray"}, "Option3", {"True"}, "two", 2},
        {{"tray"}, "Option4", {"True"}, "three", 3},
        {{"bare"}, nullptr, {}},
    };
    equip({}, kFeatures);
    EXPECT_EQ(getInstallableOptionTicketValue("tray"), 2);
    EXPECT_EQ(CopyLocalizedStringForInstalledFeatureFromPlugin("tray", bundle), "Two");
    EXPECT_EQ(CopyLocalizedStringForInstalledFeatureFromPlugin("bare", bundle), std::nullopt);
    EXPECT_EQ(getInstallableOptionTicketValue("absent"), std::nullopt);
    EXPECT_EQ(CopyLocalizedStringForInstalledFeatureFromPlugin("absent", bundle), std::nullopt);

    // Goes back to the usual table, which also replaces the rows above.
    equip();
    EXPECT_EQ(getInstallableOptionTicketValue("SimpleCatchTrayKey"), 3);
    EXPECT_EQ(CopyLocalizedStringForInstalledFeatureFromPlugin("SimpleCatchTrayKey", bundle), "Top");
}

}  // namespace
