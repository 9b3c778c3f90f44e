// The finishing menu, and how the panel shows what was chosen from it.
#include <sstream>

#include "paperoutput/PanelTest.h"
#include "paperoutput/finishing/FinishingMenu.h"
#include "paperoutput/finishing/display/FinishingIcon.h"
#include "paperoutput/finishing/display/FinishingSummary.h"
#include "platform/foundation/Format.h"
#include "platform/system/Files.h"
#include "support/PaperJob.h"

using FinishingDisplay = PanelTest;
using testing::ElementsAre;

// Each row spells out the whole menu in order, with "-" for a separator, whose command is empty.
// StdFinisher has FMul only together with a punch, while the finishers with Zfol have it even
// without one.
TEST(FinishingMenu, OffersWhatEachFinisherCanDo)
{
    const struct {
        const char *finisher, *punch, *commands;
    } cases[] = {
        {"HCS", "None", "Pdef None Coil - Spsh Ofsb PADS -"},
        {"StdFinisher", "None", "Pdef None Stp1 Stp2 CStp - Spsh Ofsb PADS -"},
        {"StdFinisher", "2Hole4Hole", "Pdef None Stp1 Stp2 CStp Hpn2 Hpn4 FMul - Spsh Ofsb PADS -"},
        {"AdvFinisher", "None", "Pdef None Stp1 Stp2 CStp Fold Zfol FMul - Spsh Ofsb PADS -"},
        {"ProfFinisher", "None", "Pdef None Stp1 Stp2 CStp Fold - Spsh Ofsb PADS - Bkcr"},
        {"ProdFinisher", "2Hole3Hole", "Pdef None Stp1 Stp2 CStp Hpn2 Hpn3 Fold Zfol FMul - Spsh Ofsb PADS - Bkcr"},
        {"R5Finisher", "None", "Pdef None Stp1 Stp2 CStp Fold Coil Zfol FMul - Spsh Ofsb PADS - Bkcr"},
        {"HCSR5Finisher", "None", "Pdef None Stp1 Stp2 CStp Fold Coil Zfol FMul - Spsh Ofsb PADS - Bkcr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finisher);
        std::istringstream commands(c.commands);
        std::string steps;
        int count = 0;
        // Turns the row into one expectation per item, counting from 1. The total is checked as
        // well, since otherwise an extra item at the end would go unnoticed: the HCS row has to
        // give exactly 8 items, both separators included.
        for (std::string command; commands >> command;)
            steps += Format("expect QPDE:123 items/%d/command '%@'\n", ++count, command == "-" ? "" : command);
        PaperJob()
            .withPPD(PPDVariant().withDefault("Option1", c.finisher).withDefault("Option2", c.punch))
            .run(steps + Format("expect QPDE:123 items %d", count));
    }
}

TEST_F(FinishingDisplay, StaplesAndHolesOnOneEdgeNameItOnce)
{
    // Staples and holes both lie along the top, so they share one line and the edge is named once.
    context.finishingOptions = kFinishingStapleAndPunch;
    context.holePunchOptions = kTwoHoles;
    context.holePunchValue = kPunchTop;
    context.staple2Value = kTwoStaplesTop;
    EXPECT_EQ(CreateFinishingString(context),
              "2 Staples, 2 Hole Punch\nTop (landscape: right)\nOffset: Printer Default");

    // staple2Value is still set, but a set staple1Value wins, so the text changes to one staple. A
    // corner and an edge are different places, and staple and holes now get a line each with its
    // own location.
    context.staple1Value = kStapleTopRight;
    EXPECT_EQ(CreateFinishingString(context),
              "1 Staple\nTop right (landscape: bottom right)\n"
              "2 Hole Punch\nTop (landscape: right)\nOffset: Printer Default");
}

TEST_F(FinishingDisplay, EveryExtraGetsALineOfItsOwn)
{
    // finishingOptions is left alone, which gives the first line, Printer Default. Each setting
    // below then adds one line, in a fixed order.
    context.bookletLayout = kBookletLayoutOn;
    context.slipSheet = kSlipSheetsOn;
    context.offsetValue = kOffsetSets;
    // With the number of pads unset, the line names only the pages per pad instead of printing a
    // number that nobody chose.
    context.padEnabled = context.padNumberUnset = true;
    context.pagesPerPad = 50;
    context.squareFoldEnabled = context.trimEnabled = true;
    context.squareFoldValue = 63;
    // The length is shown in millimeters even when inches are chosen: it comes from
    // trimLengthValue, which counts hundredths of a millimeter, so 2540 reads as 25.40 mm, the 1
    // inch in trimLength.
    context.trimUnits = kTrimInches;
    context.trimLength = 1;
    context.trimLengthValue = 2540;
    EXPECT_EQ(CreateFinishingString(context),
              "Printer Default\nBooklet Layout\nSlip Sheets\nOffset: Each Set\n"
              "50 Pages Per Pad\nSquare Fold: 1\nTrimmed length: 25.40 mm");
}

TEST_F(FinishingDisplay, AZFoldCarriesStaplesAndHolesAtItsBoundEdge)
{
    context.finishingOptions = kFinishingStaplePunchAndZFold;
    context.zFoldValue = kZFoldLeftBind;
    context.staple1Value = kStapleTopLeft;
    context.holePunchOptions = kThreeHoles;
    context.holePunchValue = kPunchLeft;
    // ElementsAre checks the order too: the folded sheet comes first, and the holes and the staple
    // are layers over it.
    EXPECT_THAT(FinishingIconLayers(context, false),
                ElementsAre("ProductionFinishing_ZFold_HalfSheet-RightBind.gif", "ProductionFinishing_3Hp_LT.gif",
                            "ProductionFinishing_1St_TLTR.gif"));
}

TEST_F(FinishingDisplay, HolesThatOnlyAnImportCanAskForAreDrawnToo)
{
    // holePunchOptions is not set here, so the number of holes is unknown, and the picture with
    // four holes is used.
    context.finishingOptions = kFinishingHolePunch;
    context.holePunchValue = kPunchTop;
    EXPECT_THAT(FinishingIconLayers(context, false), testing::Contains("ProductionFinishing_4Hp_TR.gif"));

    // The hole position stays at the top from above. The finishing dialog does not allow a Z-fold
    // with holes there, but a ticket can still ask for it.
    context.finishingOptions = kFinishingPunchAndZFold;
    context.holePunchOptions = kTwoHoles;
    EXPECT_THAT(FinishingIconLayers(context, false), testing::Contains("ProductionFinishing_2Hp_TR.gif"));
}

TEST_F(FinishingDisplay, NoValueLacksItsTextOrItsPicture)
{
    context.holePunchOptions = kFourHoles;
    // Tries every option with every value, including pairs that no dialog can produce, because a
    // ticket may hold them. The test stops at the first pair that lacks a text or a picture.
    for (SInt32 options = 0; options <= kFinishingCoilPunch; ++options) {
        for (SInt32 value = 0; value <= kFoldBookletAndStaple; ++value) {
            context.finishingOptions = options;
            // Past its last position staple1Value goes back to 0, since a set one would hide
            // staple2Value and leave the two-staple positions untested.
            context.staple1Value = value <= kStapleBottomRight ? value : 0;
            context.staple2Value = value <= kTwoStaplesRight ? value : 0;
            // These fields take the value as it comes, even where it means nothing to them, and
            // still need a text and a picture.
            context.stapleCenterValue = context.holePunchValue = context.offsetValue = value;
            context.foldValue = context.zFoldValue = context.bindValue = value;
            ASSERT_THAT(CreateFinishingString(context), testing::Not(testing::HasSubstr("NOT FOUND")));
            for (const bool bookletLayout : {false, true}) {
                // The names are not compared with a list: each file is read from the bundle, so a
                // misspelled name or a picture that was not installed fails here.
                for (const std::string& name : FinishingIconLayers(context, bookletLayout))
                    ASSERT_TRUE(ReadFile(CFBundleGetResourcePath(bundle, name))) << name;
            }
        }
    }
}
