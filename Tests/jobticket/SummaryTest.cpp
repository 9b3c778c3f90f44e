/*
 * Turns settings dictionaries into the text of the summary and compares it, then shows that
 * summary in a real window. Job supplies one ticket to the first and last tests, so a changed
 * entry there affects both the expected text and the window script. The fixture supplies the
 * bundle for the words and Drive, which plays a script of checks and clicks while the window is
 * open.
 */
#include "jobticket/JobTickets.h"
#include "jobticket/summary/SummaryText.h"
#include "jobticket/summary/SummaryWindow.h"
#include "support/FeatureDialogTest.h"

namespace {

Dictionary Job()
{
    return Dict({
        {".JobNotesJobName", "Report"},
        {".JobNotesRecipient", "Ann"},
        {".FinishingDuplex", 1},
        {".JobLevelStock", Dict({{"Size", 4}, {"Color", 2}, {"Weight", 90}, {"Description", ""}})},
        {".FinishingSlipSheet", 0},
        {".FinishingOptions", 49},
        {".FinishingStaple1Value", 0},
        {".FinishingStaple2Value", 12},
        {".FinishingHolePunchValue", 33},
        {".FinishingOutputDestination", 3},
        {".ImageShiftOptionsJob", Dict({{"Option", 2}})},
        {".AdvancedRotateImage180", 2},
    });
}

}  // namespace

using JobTicketSummary = FeatureDialogTest;

TEST_F(JobTicketSummary, ListsTheSettingsBySection)
{
    const Dictionary settings = Job();
    // A staple value of 0 and an empty paper description leave no line, while 12 and 33 become the
    // staple and hole punch lines. The blanks at the end belong to the expected text.
    EXPECT_EQ(buildSummaryText(bundle, settings),
              "Job Notes\n\t\tJob name: Report\n\t\tRecipient name: Ann\n \n"
              "Job Setup\n\t\tTwo-sided printing: One-Sided\n\t\tPaper: \n"
              "\t\t\tSize = A4 (210 × 297 mm)\n\t\t\tColor = Blue\n\t\t\tWeight = 90 g/m²\n \n"
              "Output\n\t\tSlip Sheets: Off\n\t\tStapling/Finishing: \n"
              "\t\t\tHole Punch, Portrait: top, Landscape: right\n"
              "\t\t\t2 Staples, Portrait: bottom, Landscape: left\n"
              "\t\tOutput destination: Top Tray\n \n"
              "Image Adjustment\n\t\tImage shift: Mirror\n\t\tRotate image 180 degrees: On\n \n \n \n \n ");
}

TEST_F(JobTicketSummary, HasWordsForEveryValue)
{
    for (const SInt32 choice : {1, 3, 14, 18, 24, 40, 50}) {
        for (SInt32 value = 0; value <= 48; ++value) {
            Dictionary settings =
                Dict({{".FinishingOptions", choice}, {".ImageShiftOptionsJob", Dict({{"Option", value}})}});
            // Only Dict lengthens dotted keys, so a direct set has to go through FullKey.
            for (const char* key :
                 {".FinishingStaple1Value", ".FinishingHolePunchValue", ".FinishingZFoldValue", ".FinishingBindValue",
                  ".FinishingFoldValue", ".BookletFoldStaple", ".FinishingOutputDestination"})
                settings.set(FullKey(key), value);
            ASSERT_THAT(buildSummaryText(bundle, settings), testing::Not(testing::HasSubstr("STRING NOT FOUND")));
        }
    }
}

TEST_F(JobTicketSummary, WindowAsksWhetherToGoOn)
{
    const Dictionary settings = Job();
    // Starts as an error, so noErr below can only come from the call.
    OSStatus status = paramErr;
    Drive("expect window title contains job.xml \n expect QPDE:6003 text contains Report \n check \n ok",
          [&] { status = DisplayZUMTImportExportSummary(settings, kZUMTImportMode, "job.xml"); });
    EXPECT_EQ(status, noErr);
    Drive("expect QPDE:1 text Export... \n click QPDE:6002 \n check \n cancel",
          [&] { status = DisplayZUMTImportExportSummary(settings, kZUMTExportMode, ""); });
    EXPECT_EQ(status, -1);
}
