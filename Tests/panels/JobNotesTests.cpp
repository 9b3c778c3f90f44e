/*
 * Types into the notes panel, prints, and compares the ticket's keys with what the boxes showed.
 * Job name, sender and recipient each have a text and a flag that says whether the box stands for
 * its preset. Runs of one job share remembered names and preferences, so a later run can show what
 * an earlier one left behind.
 */
#include "platform/system/Machine.h"
#include "support/PaperJob.h"

namespace {

const std::string kPanel = "choose Qshl:16 JobNotes\n";

}  // namespace

TEST(JobNotesPanel, NotesReachTheTicketAndNamesTheNextDialog)
{
    PaperJob job;
    job.run(kPanel + R"(
        type Qshl:2001 Menu
        type Qshl:2003 Ann
        type Qshl:2005 Load
        key Return
        key Space
        check
        print
    )");
    // Typing a name turns its preset off, so the expected text is Menu followed by false.
    EXPECT_EQ(job.printed("JobNotesJobName") + job.printed("JobNotesUseJobName"), "Menufalse");
    EXPECT_EQ(job.printed("JobNotesSenderName"), SCDynamicStoreCopyConsoleUser());
    // Return goes into the message as a line break instead of confirming the dialog, and the
    // trailing space is kept.
    EXPECT_EQ(job.printed("JobNotesMessage"), "Load\n ");
    EXPECT_EQ(job.printed("JobNotesSheetMessage"), "absent");

    job.run(kPanel + R"(
        expect Qshl:2001 text UseJobName
        expect Qshl:2002 items 1
        choose Qshl:2003 Ann
        print
    )");
    EXPECT_EQ(job.printed("JobNotesRecipient"), "Ann");
}

TEST(JobNotesPanel, ReturnCountsAgainstTheLimit)
{
    PaperJob job;
    job.run(kPanel + "paste Qshl:2010 " + std::string(254, 'a') +
            "\n key Return \n key Return \n expect beeps 1 \n print");
    // 254 letters and the first line break make 255; the second Return is turned away with a beep.
    EXPECT_EQ(job.printed("JobNotesAdditionalInfo"), std::string(254, 'a') + '\n');
}

TEST(JobNotesPanel, PreferencesKeepWhatWasTypedAndSetUpTheNextJob)
{
    PaperJob job;
    job.run(kPanel + R"(
        type Qshl:2004 Rush
        click Qshl:2006
        expect Qjnp:9001 value 1
        click Qjnp:9001
        check
        ok
        expect Qshl:2004 text Rush
    )");
    // The preference takes effect with the next job, and only for the sender: the recipient still
    // starts with its preset.
    job.run(kPanel + "expect Qshl:2002 text '' \n expect Qshl:2003 text UseLoginName");
}

TEST(JobNotesPanel, AnEmptiedBoxStandsForItsPreset)
{
    PaperJob job;
    job.run(kPanel + R"(
        type Qshl:2001 Menu
        type Qshl:2001 ''
        type Qshl:2003 Ann
        type Qshl:2003 ''
        print
    )");
    EXPECT_EQ(job.printed("JobNotesUseJobName") + job.printed("JobNotesRecipientUseLoginName"), "truetrue");
    EXPECT_EQ(job.printed("JobNotesRecipient"), SCDynamicStoreCopyConsoleUser().value_or(""));
}

TEST(JobNotesPanel, PrintsWhatItShows)
{
    PaperJob job;
    job.run(kPanel + R"(
        click Qshl:2006
        click Qjnp:9000
        click Qjnp:9001
        click Qjnp:9002
        ok
    )");
    job.run(kPanel + R"(
        expect Qshl:2001 text ''
        expect Qshl:2002 text ''
        expect Qshl:2003 text ''
        choose Qshl:16 @1
        print
    )");
    for (const char* name : {"JobName", "SenderName", "Recipient"})
        EXPECT_EQ(job.printed(std::string("JobNotes") + name), "") << name;
    for (const char* preset : {"UseJobName", "SenderUseLoginName", "RecipientUseLoginName"})
        EXPECT_EQ(job.printed(std::string("JobNotes") + preset), "false") << preset;

    job.withPrintedTicket().run(kPanel + R"(
        expect Qshl:2002 text ''
        choose Qshl:2002 UseLoginName
        type Qshl:2003 Ann
        type Qshl:2003 ''
        print
    )");
    EXPECT_EQ(job.printed("JobNotesSenderName") + job.printed("JobNotesSenderUseLoginName"),
              SCDynamicStoreCopyConsoleUser().value_or("") + "true");
    // The name is empty, so only the flag shows in the text. With its preset switched off in the
    // preferences, an emptied box stays empty instead of going back to the login name.
    EXPECT_EQ(job.printed("JobNotesRecipient") + job.printed("JobNotesRecipientUseLoginName"), "false");
}
