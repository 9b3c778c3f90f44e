/*
 * Checks combo boxes that offer presets followed by remembered entries, and number boxes with a
 * range. The history lives in a preference file, which a box reads when it is made and changes
 * when saveHistory is called. Tests therefore write the file and adjust the options before they
 * make a box. Typing and choosing go through the dialog, and the result is read from the box, the
 * control and the file.
 */
#include "platform/toolbox/TextFields.h"
#include "services/Preferences.h"
#include "services/settings/InputHistory.h"
#include "services/settings/Localization.h"
#include "services/ui/ComboBox.h"
#include "services/ui/ControlsTest.h"
#include "services/ui/InputLimiter.h"
#include "support/Fixtures.h"

using testing::ElementsAre;

namespace {

using Texts = std::vector<std::string>;

constexpr char kHistoryKey[] = "names";

class ComboBoxTest : public ControlsTest {
protected:
    const ControlRef control = add(ControlKind::ComboBox, 1);
    // Not const, so that a test can tighten limits before it makes its box.
    _OComboBoxOptions options{.bundle = bundle, .presets = JobNameMap, .historyKey = kHistoryKey};
    // Taken from the bundle, so the comparisons hold whatever the localized wording is.
    const std::string presetText = Localized(bundle, "UseJobName");
};

TEST_F(ComboBoxTest, OffersPresetsThenTheHistoryAndTellsThemApart)
{
    WriteUserPreference("com.orvel.print.inputhistory.plist", kHistoryKey,
                        CreateArrayOfStrings(Texts{"Report", "Budget"}));
    const HistoryComboBox box(control, options);
    EXPECT_THAT(HIComboBoxGetItems(control), ElementsAre(presetText, "Report", "Budget"));

    Ref<CFTypeRef> value;
    // Nothing has been entered yet, and that is an error and not an empty text.
    EXPECT_EQ(OComboBoxCopyValue(control, &value), kOComboBoxEmptyErr);

    work("choose QPDE:1 @1");
    EXPECT_EQ(box.preset(), kUseJobNamePreset);
    EXPECT_EQ(box.text(), std::nullopt);

    // "Rep" begins the entry "Report" but must stay as typed and not be completed. It also ends
    // the preset chosen before.
    work("type QPDE:1 Rep");
    EXPECT_EQ(box.preset(), std::nullopt);
    EXPECT_EQ(box.text(), "Rep");

    box.setValue(kUseJobNamePreset);
    EXPECT_EQ(GetControlText(control), presetText);
}

TEST_F(ComboBoxTest, AChosenItemIsAlwaysLongEnough)
{
    // No item is that long, so a limit meant for typed text would reject them all; choosing one
    // still has to report long enough, and just once.
    options.minimumLength = 100;
    const HistoryComboBox box(control, options);
    int reports = 0;
    InstallEventHandler(window, {kEventInputLongEnough}, [&](const Event&) {
        ++reports;
        return noErr;
    });
    work("choose QPDE:1 @1");
    EXPECT_EQ(reports, 1);
}

TEST_F(ComboBoxTest, OnlyANewTextThatIsSavedEntersTheHistory)
{
    const Texts before{"c", "b", "a"};
    // With room for three, a saved "d" goes to the front and "a" drops off the end. A text that is
    // already there keeps its place, and neither an empty text nor the name of a preset is
    // remembered.
    const struct {
        std::string text;
        bool save;
        Texts after;
    } cases[] = {
        {"d", true, {"d", "c", "b"}}, {"d", false, before},       {"a", true, before},
        {"", true, before},           {presetText, true, before},
    };
    options.maximumHistoryEntries = 3;
    for (const auto& c : cases) {
        // Written anew in each pass, since the one before may have changed it.
        WriteUserPreference("com.orvel.print.inputhistory.plist", kHistoryKey, CreateArrayOfStrings(before));
        HistoryComboBox box(add(ControlKind::ComboBox, 2), options);
        box.setValue(c.text);
        if (c.save)
            box.saveHistory();
        EXPECT_EQ(ReadInputHistory(kHistoryKey), c.after) << c.text;
    }
}

// As two dialogs do, each of which adds its own.
TEST_F(ComboBoxTest, TwoBoxesThatSaveInTurnKeepTheHistoryToItsLength)
{
    options.maximumHistoryEntries = 3;
    WriteUserPreference("com.orvel.print.inputhistory.plist", kHistoryKey, CreateArrayOfStrings(Texts{"c", "b", "a"}));
    HistoryComboBox first(add(ControlKind::ComboBox, 2), options);
    HistoryComboBox second(add(ControlKind::ComboBox, 3), options);
    first.setValue("d");
    second.setValue("e");
    first.saveHistory();
    // The second box was made when the file still held c, b, a. It has to add to what the file
    // holds now, or the "d" saved just before would be lost.
    second.saveHistory();
    EXPECT_THAT(ReadInputHistory(kHistoryKey), ElementsAre("e", "d", "c"));
}

TEST_F(ComboBoxTest, EntriesThatDoNotFitAreKeptButNotOffered)
{
    // With at most three characters out of "ab", "abab" is too long and "x" is not allowed, and
    // the integer and the dictionary are no texts. That leaves "ab" to offer.
    WriteUserPreferences("com.orvel.print.inputhistory.plist", DictionaryFromXML(R"(
        <key>names</key>
        <array><string>abab</string><integer>1</integer><string>ab</string><dict/><string>x</string></array>
        <key>others</key><array><string>kept</string></array>)"));
    options.maximumLength = 3;
    options.allowedCharacters = Adopt(CFCharacterSetCreateWithCharactersInString("ab"));
    HistoryComboBox box(control, options);
    EXPECT_THAT(HIComboBoxGetItems(control), ElementsAre(presetText, "ab"));

    // The x is refused and the fourth b exceeds the length, which leaves "bbb".
    work("type QPDE:1 bxbbb");
    box.saveHistory();
    // Texts that are not offered survive the saving, since another box may accept them, while
    // values that are no texts are dropped.
    EXPECT_THAT(ReadInputHistory(kHistoryKey), ElementsAre("bbb", "abab", "ab", "x"));
    EXPECT_THAT(ReadInputHistory("others"), ElementsAre("kept"));
}

TEST_F(ComboBoxTest, ADamagedValueInTheHistoryFileCostsNoOtherEntry)
{
    for (const std::string damage : kDamagedValues) {
        SCOPED_TRACE(damage);
        // The damage sits both between two entries and under a key of its own, so neither the rest
        // of a list nor the rest of the file may depend on it.
        home.write("Preferences/com.orvel.print.inputhistory.plist",
                   "<plist><dict><key>names</key><array><string>Report</string>" + damage +
                       "<string>Budget</string></array><key>damaged</key>" + damage +
                       "<key>others</key><array><string>kept</string></array></dict></plist>");
        HistoryComboBox box(add(ControlKind::ComboBox, 2), options);
        EXPECT_THAT(HIComboBoxGetItems(box.control()), ElementsAre(presetText, "Report", "Budget"));
        box.setValue("Minutes");
        box.saveHistory();
        EXPECT_THAT(ReadInputHistory(kHistoryKey), ElementsAre("Minutes", "Report", "Budget"));
        EXPECT_THAT(ReadInputHistory("others"), ElementsAre("kept"));
    }
}

TEST_F(ComboBoxTest, ANumberIsBroughtIntoItsRange)
{
    const HistoryComboBox box(control, {.kind = kOComboBoxNumber, .minimumValue = 5, .maximumValue = 250});
    // The x is refused and the field stops at three digits, as many as 250 has. The value may be
    // out of range while it is being typed.
    work("type QPDE:1 9x999 \n expect QPDE:1 text 999");

    Ref<CFTypeRef> value;
    // Reading the value brings 999 down to 250 and also corrects the text in the control.
    EXPECT_EQ(OComboBoxCopyValue(control, &value), noErr);
    EXPECT_EQ(AsInteger(value), 250);
    EXPECT_EQ(GetControlText(control), "250");
}

TEST_F(ComboBoxTest, TheFocusHandlerBringsANumberIntoItsRangeAtOnce)
{
    const HistoryComboBox box(control, {.kind = kOComboBoxNumber, .minimumValue = 5, .maximumValue = 250});
    InstallEventHandler(control, {kEventControlSetFocusPart}, _OComboBoxEventHandler);
    // Gives the focus somewhere to go; clicking it is what makes the handler raise 1 to 5, without
    // the value being read.
    add(ControlKind::EditText, 2);
    work("type QPDE:1 1 \n click QPDE:2 \n expect QPDE:1 text 5");
}

}  // namespace
