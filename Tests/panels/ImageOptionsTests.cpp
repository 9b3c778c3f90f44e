/*
 * Runs the image options panel through whole print jobs, and its shift dialogs directly. In the
 * ticket a shift is a whole number of hundredths of a millimetre, whatever unit it was typed in,
 * so a trip through the dialog can change it slightly by rounding. The dialog tests hand over an
 * _IS_Options and read it once the script has confirmed.
 */
#include "panels/imageshift/ImageShiftDialog.h"
#include "support/FeatureDialogTest.h"
#include "support/PaperJob.h"

TEST(ImageOptionsPanel, TheHalftoneMenuFollowsTheResolution)
{
    PaperJob job;
    // 156lpi, chosen at 600 x 600, does not outlast the change to 1200 x 1200: the menu falls back
    // to PrinterDefault.
    job.run(R"(
        choose Qshl:16 ImageOptions
        expect QPDE:1602 items 4
        choose QPDE:1502 '600 x 600 Resolution'
        choose QPDE:1602 156lpi
        choose QPDE:1502 '1200 x 1200 Resolution'
        expect QPDE:1602 text PrinterDefault
        choose QPDE:1602 150lpi
        click QPDE:2103
        check
        print
    )");
    job.expectPrinted({{"Resolution", 4},
                       {"HalftoneScreen", 51},
                       {"InvertImageOptions/MirrorImage", 1},
                       {"InvertImageOptions/NegativeImage", 0}});

    job.withPrintedTicket().run(R"(
        choose Qshl:16 ImageOptions
        expect QPDE:1602 text 150lpi
        expect QPDE:2103 value 1
        choose QPDE:1502 PrinterDefault
        print
    )");
    job.expectPrinted({{"Resolution", kUnset}});
    EXPECT_EQ(job.printed("HalftoneScreen"), "absent");
}

TEST(ImageOptionsPanel, TheShiftSurvivesTheTicketInBothUnits)
{
    PaperJob job;
    job.run(R"(
        choose Qshl:16 ImageOptions
        click QPDE:2204
        expect QPDE:964 items 2
        expect QPDE:971 enabled false
        choose QPDE:964 Independent
        expect QPDE:976 enabled false
        type QPDE:971 0.03
        type QPDE:973 -0.53
        check
        ok
        print
    )");
    // 0.03 inches times 2540 is 76.2, stored as 76; -0.53 gives -1346.2, stored as -1346.
    job.expectPrinted({{"ImageShiftOptionsJob/X1", 76}, {"ImageShiftOptionsJob/Y1", -1346}});

    // Cancelling also discards the revert, so the shift is still there when the dialog opens
    // again.
    job.withPrintedTicket().run(R"(
        choose Qshl:16 ImageOptions
        expect QPDE:2202 text contains 'X: 0.03 in, Y: -0.53 in'
        click QPDE:2204
        click cmd:rvrt
        cancel
        click QPDE:2204
        click QPDE:982
        expect QPDE:973 text -13.5
        ok
        print
    )");
    // -1346 is -13.46 millimetres, shown as -13.5, and confirming stores what is shown: -1350.
    job.expectPrinted({{"ImageShiftOptionsJob/Inches", 0}, {"ImageShiftOptionsJob/Y1", -1350}});

    job.withPrintedTicket().run("choose Qshl:16 ImageOptions \n click QPDE:2204 \n click cmd:rvrt \n ok \n print");
    EXPECT_EQ(job.printed("ImageShiftOptionsJob"), "absent");
}

using ImageShiftDialog = FeatureDialogTest;

TEST_F(ImageShiftDialog, Side2FollowsSide1AsTheOptionSays)
{
    const struct {
        SInt32 option, x2, y2;
    } cases[] = {
        {kShiftIndependent, 7, 8},       {kShiftMirror, -40, -25},     {kShiftMirrorX, -40, 8},
        {kShiftMirrorY, 7, -25},         {kShiftMirrorBoth, -40, -25}, {kShiftMirrorXTandemY, -40, 25},
        {kShiftMirrorYTandemX, 40, -25}, {kShiftTandemX, 40, 8},       {kShiftTandemY, 7, 25},
        {kShiftTandemBoth, 40, 25},
    };
    for (const auto& c : cases) {
        // 7 and 8 stand out from the typed .4 and .25, which arrive as 40 and 25. Mirror negates
        // side 1, tandem copies it, and an axis the option leaves out keeps its own value:
        // kShiftMirrorX gives -40 for x2 and leaves y2 at 8.
        _IS_Options options{.option = c.option, .x2 = 7, .y2 = 8};
        SInt16 item;
        Drive("type QPDE:971 .4 \n type QPDE:973 .25 \n ok", [&] {
            RunModalImageShiftDialog(bundle, kJobContextJob, Ticket(), &options, kStockSizeA4, kDuplexLongEdge, &item);
        });
        EXPECT_EQ(std::pair(options.x2, options.y2), std::pair(c.x2, c.y2)) << c.option;
    }
}

TEST_F(ImageShiftDialog, TheSmallOneForFormsHasOnlySide1)
{
    _IS_Options options;
    SInt16 item;
    Drive("check \n expect QPDE:976 enabled false \n type QPDE:971 99 \n ok",
          [&] { RunModalImageShiftBackgroundFormsDialog(bundle, &options, &item); });
    // 99 is not refused: the dialog closes and x1 comes back as 1921.
    EXPECT_EQ(options.x1, 1921);
}
