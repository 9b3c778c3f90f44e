/*
 * Checks how a table of settings becomes a popup and how values, positions and keys are translated
 * back and forth. Each row may depend on an option of the printer, and rows that do not count are
 * left out of the menu yet keep their number. The fixture therefore equips the printer before a
 * table is used. Popup tests fill the popup first and then select or read by ticket value.
 */
#include "platform/toolbox/Controls.h"
#include "platform/toolbox/Menus.h"
#include "services/Preferences.h"
#include "services/PrinterFixture.h"
#include "services/settings/InputHistory.h"
#include "services/settings/SettingMap.h"

using testing::ElementsAre;

namespace {

// The sample printer punches three holes and not four.
constexpr _SettingMap kMap[] = {
    {"one", kUnset},
    {"one", 10, 'four', "4HolePunchL"},
    {"two", 20, 'thre', "3HolePunchL"},
    {"three", 10, 0, "4HolePunchL", false},
    {"one", 30, 0, "3HolePunchL", false},
};

class SettingTable : public PrinterFixture {
protected:
    SettingTable() { equip(); }
};

TEST_F(SettingTable, FillsAPopupWithTheRowsThatCount)
{
    // The result counts all five rows although three show. The second needs the four-hole punch
    // the printer lacks. The last two end in false, which turns the condition round: "three" shows
    // because four holes are missing, and the row of value 30 goes because three are present.
    EXPECT_EQ(PopulatePopupButtonFromMap(bundle, popup, kMap), 5);
    EXPECT_THAT(items(), ElementsAre("Default=unset", "Two=20/thre", "Three=10"));

    // A command passed in replaces the rows' own, here 'thre' of the second item, and the context
    // changes the text of the unset row.
    PopulatePopupButtonFromMap(bundle, popup, kMap, kJobContextInserts, 'each');
    EXPECT_THAT(items(), ElementsAre("As the job=unset/each", "Two=20/each", "Three=10/each"));
}

TEST_F(SettingTable, APopupIsSetAndReadByValue)
{
    PopulatePopupButtonFromMap(bundle, popup, kMap);
    // Two rows have the value 10; the one that counts is "three".
    EXPECT_TRUE(SetPopupButtonToTicketValue(popup, 10));
    EXPECT_EQ(GetControlText(popup), "Three");
    // A value whose row does not count is refused, and the earlier selection stays.
    EXPECT_FALSE(SetPopupButtonToTicketValue(popup, 30));
    EXPECT_EQ(GetPopupButtonTicketValue(popup), 10);
    EXPECT_FALSE(SetPopupButtonToTicketValue(nullptr, 0));
}

TEST_F(SettingTable, PositionsAlsoNumberTheRowsThatDoNotCount)
{
    for (const auto& [value, position] : {std::pair{kUnset, 1}, {20, 3}, {10, 4}}) {
        EXPECT_EQ(TicketToUI(kMap, value), position);
        EXPECT_EQ(UIToTicket(kMap, position), value);
    }
    EXPECT_EQ(LocalizedKeyForTicketValue(kMap, 10), "three");
    // 30 has a row that does not count and is treated like 0 and 99, which have none.
    for (const SInt32 value : {30, 0, 99}) {
        EXPECT_EQ(TicketToUI(kMap, value), -1) << value;
        EXPECT_EQ(LocalizedKeyForTicketValue(kMap, value), "") << value;
    }
    for (const SInt32 position : {kUnset, -1, 0, 6})
        EXPECT_EQ(UIToTicket(kMap, position), kUnset) << position;
}

TEST_F(SettingTable, ARowOfValueZeroAnswersForAllThatComesAfterIt)
{
    // Rows are searched from the top and a row of value 0 matches whatever reaches it. 1 is found
    // before it, but 3 stops at position 2 although the third row is an exact match.
    constexpr _SettingMap kWithText[] = {{"one", 1}, {"two", 0, 0, "4HolePunchL"}, {"three", 3}};
    EXPECT_EQ(TicketToUI(kWithText, 1), 1);
    EXPECT_EQ(TicketToUI(kWithText, 3), 2);
    EXPECT_EQ(LocalizedKeyForTicketValue(kWithText, 99), "two");
}

TEST_F(SettingTable, TheHistoryIsInsertedInOrderAndAsItStands)
{
    home.write("Preferences/com.orvel.print.inputhistory.plist", R"(<plist><dict><key>names</key>
        <array><string>one</string><integer>5</integer><string>-</string></array></dict></plist>)");
    const std::string others[] = {"other"};
    // Writing one key must leave "names" in the same file, which is read further down.
    EXPECT_TRUE(WriteUserPreference("com.orvel.print.inputhistory.plist", "others", CreateArrayOfStrings(others)));
    EXPECT_THAT(ReadInputHistory("others"), ElementsAre("other"));

    // The entries go in after the first row. Five rows and two strings make 7; the integer 5 is no
    // text and is passed over.
    EXPECT_EQ(PopulatePopupButtonFromMapAndHistory(bundle, popup, kMap, kJobContextJob, "names", 1, 'hist'), 7);
    EXPECT_THAT(items(), ElementsAre("Default=unset", "one=0/hist", "-=0/hist", "Two=20/thre", "Three=10"));
    // As a literal item the "-" stays a text and does not turn into a separator line.
    EXPECT_TRUE(GetMenuItem(GetControlMenu(popup), 3).isLiteral);
    EXPECT_EQ(GetControlMaximum(popup), 7);
}

}  // namespace
