/*
 * Checks how a Stock is presented: as summary text, as a stack of icon images and through the menu
 * button that edits it. The text and icon tests build a Stock in memory and compare the strings or
 * file names they get back. The last test puts the menu button into a real window, ties it to a
 * Stock through the handler data and drives it with a script, reading the result from the summary
 * view.
 */
#include "platform/system/Files.h"
#include "services/settings/Localization.h"
#include "stock/StockMaps.h"
#include "stock/menu/StockIcon.h"
#include "stock/menu/StockMenu.h"
#include "stock/menu/StockSummary.h"
#include "support/DialogTest.h"

using testing::ElementsAre;

namespace {

// The type goes in before the color: setting the transparency type makes the color clear, so a
// tint has to be set afterwards to last.
Stock StockOf(SInt32 type, SInt32 color = kUnset, SInt32 punched = kUnset)
{
    Stock stock;
    stock.setType(type);
    stock.setColor(color);
    stock.setPunched(punched);
    return stock;
}

class StockMenu : public DialogTest {
protected:
    // Joins the parts with a bar, so that one comparison covers their wording, their order and
    // which of them are left out.
    std::string summary(const Stock& stock, JobContext context) const
    {
        return GenerateStockSummary(bundle, context, stock, "|");
    }
};

}  // namespace

TEST_F(StockMenu, EveryValueOfEveryAttributeHasAText)
{
    for (const SettingMap map : {StockSizeMap, CompleteStockTypeMap, StockColorMap, WeightMap, StockPunchedMap,
                                 SidesCoatedMap, CoatingTypeMap, FinishMap1, GrainMap, StockDescriptionMap}) {
        // A key without a text shows up as the literal STRING NOT FOUND. The key is printed
        // because the loops alone would not tell which value failed.
        for (const _SettingMap& row : map)
            EXPECT_NE(Localized(bundle, row.key), "STRING NOT FOUND") << row.key;
    }
}

TEST_F(StockMenu, TheSummaryOfASpecialPageNamesOnlyWhatIsSet)
{
    Stock stock;
    // The same empty paper reads differently by context: nothing for covers, but three printer
    // defaults for the job itself.
    EXPECT_EQ(summary(stock, kJobContextCovers), "");
    EXPECT_EQ(summary(stock, kJobContextJob), "Color: Printer Default|Type: Printer Default|Weight: Printer Default");

    stock = StockOf(kStockTypePreCutTab, kStockColorCustom);
    // The modulus ends up in parentheses behind the type, here "Precut Tab (5)".
    stock.setModulus(5);
    stock.setCustomColor("Mauve");
    stock.setSize(kStockSizeA4);
    stock.setWeight(200);
    EXPECT_EQ(summary(stock, kJobContextCovers),
              "Size: A4 (210 × 297 mm)|Color: Mauve|Type: Precut Tab (5)|Weight: 200 g/m²");
    // The size is still set, yet the job context leaves it out of the text.
    EXPECT_EQ(summary(stock, kJobContextJob), "Color: Mauve|Type: Precut Tab (5)|Weight: 200 g/m²");
}

TEST_F(StockMenu, ANameOrASourceCanReplaceTheSummary)
{
    Stock stock = StockOf(kStockTypePlain);
    // The name comes first and the attributes follow. With the name-only flag the type disappears,
    // and a source then displaces even the name.
    stock.setCustomName("Memo");
    EXPECT_EQ(summary(stock, kJobContextInserts), "Name: Memo|Type: Plain");
    stock.setCustomNameOnly(true);
    EXPECT_EQ(summary(stock, kJobContextInserts), "Name: Memo");
    stock.setSource(kStockSourceInserter);
    EXPECT_EQ(summary(stock, kJobContextInserts), "- Post-Print Inserter");
    // These sources have no text of their own here, and the name that is still set must not show
    // through.
    for (const SInt32 tray : {3, kStockSourceAutomatic}) {
        stock.setSource(tray);
        EXPECT_EQ(summary(stock, kJobContextInserts), "") << tray;
    }
}

TEST_F(StockMenu, TheIconStacksMarksOnASheetOfTheStocksColor)
{
    // The layers are compared in drawing order, with the sheet first. A clear transparency is just
    // its sheet, while a tinted one gets a gloss mark on top. A custom color has no sheet of its
    // own and falls back to white.
    EXPECT_THAT(StockIconLayers(StockOf(kStockTypeTransparency, kStockColorClear)),
                ElementsAre("Paper_Plain-Clear.gif"));
    EXPECT_THAT(StockIconLayers(StockOf(kStockTypeTransparency, kStockColorBlue)),
                ElementsAre("Paper_Plain-Blue.gif", "Paper_Overlay-LightweightGloss.gif"));
    EXPECT_THAT(StockIconLayers(StockOf(kStockTypeEnvelope, kStockColorCustom, kStockPunched)),
                ElementsAre("Paper_Envelope-White.gif", "Paper_Overlay-HolePunchedEnvelope.gif"));
    EXPECT_THAT(StockIconLayers(StockOf(kStockTypeHeavyLabels, kStockColorRed, kStockPunched)),
                ElementsAre("Paper_Plain-Red.gif", "Paper_Overlay-Labels.gif", "Paper_Overlay-HolePunched.gif",
                            "Paper_Overlay-LablesHeavyweight.gif"));
    EXPECT_THAT(StockIconLayers(StockOf(kStockTypeArchival)),
                ElementsAre("Paper_Plain-White.gif", "Paper_Overlay-Archival.gif", "Paper_Overlay-Heavyweight.gif"));
}

TEST_F(StockMenu, EveryLayerOfEveryIconIsInTheBundle)
{
    // Counts through the type constants, so a type is covered only while its number lies between
    // plain and archival. Punched paper is used to bring in the hole marks as well.
    for (SInt32 type = kStockTypePlain; type <= kStockTypeArchival; ++type) {
        for (const _SettingMap& color : StockColorMap) {
            for (const std::string& name : StockIconLayers(StockOf(type, color.ticketValue, kStockPunched)))
                ASSERT_TRUE(ReadFile(CFBundleGetResourcePath(bundle, name))) << name;
        }
    }
}

TEST_F(StockMenu, ANamedPaperKeepsItsNameForAWeightAndLosesItForASize)
{
    Stock stock;
    stock.setCustomName("Memo");
    WindowRef window = CreateNewWindow(WindowClass::Dialog, 300, 200);
    // The number given here is how the script addresses a control: id 2 becomes QPDE:2.
    const auto create = [&](ControlKind kind, SInt32 id, Rect bounds) {
        ControlRef control = CreateControl(GetRootControl(window), kind, bounds);
        SetControlID(control, {kPDESignature, id});
        return control;
    };
    // Holds the address of the stock, so the menu edits the paper named Memo above and the summary
    // view shows the outcome.
    _StockMenuCommandEventHandlerData data{.bundle = bundle, .stock = &stock, .jobContext = kJobContextCovers};
    data.summaryView = create(ControlKind::MultilineText, 2, Rect::At(20, 60, 260, 100));
    InitializeStockMenuButton(create(ControlKind::BevelButton, 1, Rect::At(20, 20, 100, 24)), data);
    // The script's last click lands here and ends the modal loop.
    data.handlers.onHit(create(ControlKind::PushButton, 3, Rect::At(140, 20, 100, 24)),
                        [&] { QuitAppModalLoopForWindow(window); });

    // Weight 90 leaves the name in place. Choosing A3 drops it, which shows once the weight is
    // reset and the size stands alone in the summary.
    Drive(R"(
        expect QPDE:1 items 8
        choose QPDE:1 OtherWeight 90
        expect QPDE:2 text contains Memo
        choose QPDE:1 OtherSize A3StockSize
        choose QPDE:1 OtherWeight UseJobSetting
        expect QPDE:2 text 'Size: A3 (297 × 420 mm)'
        choose QPDE:1 OtherSize UseJobSetting
        expect QPDE:2 text UseJobSetting
        click QPDE:3
    )",
          [&] { RunAppModalLoopForWindow(window); });
    DisposeWindow(window);
}
