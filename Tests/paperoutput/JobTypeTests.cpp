/*
 * Tests the dialogs behind the job types: saved jobs, background forms and delayed printing. The
 * first two go through the whole print dialog and are judged by the printed ticket. Delayed
 * printing runs its dialog alone on a time passed by pointer, which is changed only when the
 * dialog is confirmed.
 */
#include "paperoutput/jobtypes/DelayedPrintDialog.h"
#include "paperoutput/jobtypes/LocalTime.h"
#include "support/FeatureDialogTest.h"
#include "support/PaperJob.h"

TEST(SavedJob, TakesANameThatThePrinterCanStore)
{
    PaperJob job;
    // The colon and the question mark are dropped from the name. The later choice of UseJobName is
    // cancelled, so the cleaned name is still the one printed.
    job.run(R"(
        choose QPDE:102 SavedJob
        choose QPDE:2000 SavePrint
        type QPDE:2002 'Menu: why?'
        choose QPDE:2004 PDF
        check
        ok
        click QPDE:103
        expect QPDE:2002 text 'Menu why'
        expect QPDE:2002 items 2
        choose QPDE:2002 UseJobName
        cancel
        print
    )");
    job.expectPrinted({{"JobType/JobType", 3}, {"JobType/SaveDisposition", 2}, {"JobType/MediaType", 3}});
    EXPECT_EQ(job.printed("JobType/SavedJobName"), "Menu why");

    // This ticket has neither a name nor leave to use the job's, so the dialog cannot be confirmed
    // until one is given.
    job.withTicket(R"(<key>com.orvel.print.JobType</key>
        <dict><key>JobType</key><integer>3</integer><key>UseJobName</key><false/></dict>)");
    job.run(R"(
        click QPDE:103
        expect QPDE:1 enabled false
        choose QPDE:2002 UseJobName
        ok
        print
    )");
    EXPECT_EQ(job.printed("JobType/UseJobName"), "true");
}

TEST(BackgroundForm, IsSavedUnderANameAndMayLieOverAnother)
{
    PaperJob job;
    // Choosing millimeters twice must convert only once. One inch is 25.4 mm, stored in tenths as
    // 254; 0.75 inch is 19.05 mm and is stored as 190.
    job.run(R"(
        choose QPDE:102 BackgroundForms
        type QPDE:1901 Letterhead
        check
        click cmd:QBFs
        expect QPDE:1 enabled false
        type QPDE:2003 Logo
        expect QPDE:2007 enabled false
        choose QPDE:2005 'Once, Then Repeat'
        type QPDE:2007 7
        type QPDE:2013 1
        type QPDE:2018 0.75
        choose QPDE:2021 'Millimeter Units'
        choose QPDE:2021 'Millimeter Units'
        check
        ok
        ok
        click QPDE:103
        expect QPDE:1901 text Letterhead
        ok
        choose Qshl:16 BookletWatermarkPanelTitle
        expect QPDE:6010 text Logo
        print
    )");
    job.expectPrinted({{"BackgroundFormsOptions/UseExistingForm", 2},
                       {"BackgroundFormsOptions/UseDocumentName", 0},
                       {"BackgroundFormsOptions/CyclePages", 7},
                       {"BackgroundFormsOptions/Inches", 0},
                       {"BackgroundFormsOptions/X1", 254},
                       {"BackgroundFormsOptions/Y1", 190}});
    EXPECT_EQ(job.printed("BackgroundFormsOptions/NewFormString"), "Letterhead");

    // Choosing None in the watermark panel drops the form to merge with but not the name of the
    // new form.
    job.withPrintedTicket().run("choose Qshl:16 BookletWatermarkPanelTitle \n choose QPDE:6010 None \n print");
    EXPECT_EQ(job.printed("BackgroundFormsOptions/MergeWithString"), "absent");
    EXPECT_EQ(job.printed("BackgroundFormsOptions/NewFormString"), "Letterhead");
}

using DelayedPrint = FeatureDialogTest;

TEST_F(DelayedPrint, TakesTheNextMomentWithThatTimeOfDay)
{
    constexpr SInt64 kDay = 86400;
    const SInt64 now = CurrentMoment();
    // Only the time of day counts. Ten minutes ahead stays today even if the given date is nine
    // days old, and ten minutes ago moves to tomorrow. A cancelled dialog leaves even a past time
    // alone.
    const struct {
        const char* steps;
        SInt64 given, expected;
    } cases[] = {
        {"check \n ok", now - 9 * kDay + 600, now + 600},
        {"ok", now - 600, now - 600 + kDay},
        {"key Up \n cancel", now - 600, now - 600},
    };
    for (const auto& c : cases) {
        SInt64 time = c.given;
        Drive(c.steps, [&] { RunModalDelayedPrintSetup(bundle, &time); });
        EXPECT_EQ(time, c.expected) << c.steps;
    }

    SInt64 time = 3 * 3600;
    Drive("key Up \n ok", [&] { RunModalDelayedPrintSetup(bundle, &time); });
    // Up raises the hour from 3 to 4. The day depends on when the test runs, so it is left out.
    EXPECT_EQ(TimeOfDay(time), 4 * 3600);
}
