/*
 * Runs the dialog for a custom value with OK and with Cancel, checking the length limit and what
 * is handed back.
 */
#include "services/Conventions.h"
#include "services/ui/CustomValueDialog.h"
#include "support/FeatureDialogTest.h"

namespace {

using CustomValueDialog = FeatureDialogTest;

TEST_F(CustomValueDialog, GivesTheLimitedTextAfterOKAndNoneAfterCancel)
{
    std::string text = "old";
    SInt16 result = 0;
    const auto ask = [&] { EXPECT_EQ(RunModalCustomValueDialog(bundle, 1, 5, &text, &result), noErr); };

    // The text goes in as "old" and comes back limited to five characters, so "Salmon" ends as
    // "Salmo".
    Drive(R"(
        check
        expect QPDE:123456 text old
        click cmd:Qhlp
        expect help image_options/db_custom_color_d.htm
        type QPDE:123456 Salmon
        key Return
    )",
          ask);
    EXPECT_EQ(result, kDialogOK);
    EXPECT_EQ(text, "Salmo");

    // Starts with "Salmo" still in the text, which shows that Cancel clears it.
    Drive("key Escape", ask);
    EXPECT_EQ(result, kDialogCancel);
    EXPECT_EQ(text, "");
}

}  // namespace
