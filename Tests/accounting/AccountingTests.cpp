/*
 * Plays scripts against the print dialog and checks the accounting settings of the job that comes
 * out. A test puts its starting settings into the ticket with Setting and ID, runs a script on the
 * fixture's Scenario, and reads the result back with printed(). The script's own expect lines
 * check the dialog along the way. Each test runs once for 10.4 and once for 10.5.
 */
#include <filesystem>

#include "platform/foundation/Format.h"
#include "support/Scenario.h"

using testing::HasSubstr;
using testing::Not;

namespace {

std::string Setting(const char* name, int value)
{
    return Format("<key>com.orvel.Act.zumt.%@</key><integer>%d</integer>", name, value);
}

std::string ID(const char* name, std::string_view value)
{
    return Format("<key>com.orvel.Act.zumt.%@</key><string>%@</string>", name, value);
}

// The parameter is the system version.
class Accounting : public testing::TestWithParam<const char*> {
protected:
    Accounting() { job.withOptions({"--system-version", GetParam()}); }

    std::string printed(const std::string& name) const { return job.value("com.orvel.Act.zumt." + name); }

    Scenario job;
};

INSTANTIATE_TEST_SUITE_P(Systems, Accounting, testing::Values("10.4", "10.5"));

}  // namespace

TEST_P(Accounting, EveryWayOfPrintingMeetsThePromptOnce)
{
    job.withTicket(Setting("On", 3));
    for (const char* way : {"print", "key Return", "pane accounting \n print", "pane accounting \n key Return",
                            "pane accounting \n pane features \n print"}) {
        SCOPED_TRACE(way);
        // The codes are given only once, so a second prompt would be left unanswered. With On at
        // 3, ORVa:1 stays disabled until the account ID follows the user ID.
        job.run(way + std::string(R"(
            expect window title Accounting
            expect ORVa:1 enabled false
            type ORVa:501 ann
            expect ORVa:1 enabled false
            paste ORVa:503 lab
            key Return
        )"));
        EXPECT_EQ(printed("UID") + " " + printed("AID"), "ann lab");
    }
}

TEST_P(Accounting, CancelAndBadCodesStopTheJobButNotTheDialog)
{
    // The first print is cancelled at the prompt, and the second is refused because the default
    // codes are still empty. Each time the script goes on in the same print dialog, which must
    // therefore still be open.
    job.run(R"(
        pane accounting
        check
        choose ORVa:101 'Accounting Enabled'
        print
        check
        click cmd:Qhlp
        expect help m_accounting_dialog.htm
        cancel
        expect window text contains 'needs accounting codes'
        ok
        click ORVa:120
        print
        check
        expect ORVa:52 text 'Bad Default Codes Message'
        click ORVa:603
        type ORVa:122 secret
        type ORVa:126 42
        click ORVa:110
        click ORVa:120
        check
        show ORVa:122
        print
    )");
    // On is 3, Prm is 0, and the two IDs follow.
    EXPECT_EQ(printed("On") + printed("Prm") + printed("UID") + printed("AID"), "30secret42");
    // The script also shows ORVa:122, the field that holds this ID, and even then the text must
    // not appear in the output.
    EXPECT_THAT(job.out() + job.err(), Not(HasSubstr("secret")));

    // This run starts from the ticket just printed and opens no pane, so the ID must have come
    // along with the ticket.
    job.withPrintedTicket().run("print");
    EXPECT_EQ(printed("UID"), "secret");
}

TEST_P(Accounting, DefaultCodesNeedAnAccountIDWhereThePromptWouldAskForOne)
{
    // With Prm at 0 the default codes must be complete by themselves. On at 3 needs an account ID
    // with or without AT, while On at 2 is content with a user ID until AT is set to 3.
    const struct {
        std::string settings;
        bool prints;
    } cases[] = {
        {Setting("On", 3) + ID("UID", "ann"), false},
        {Setting("On", 3) + Setting("AT", 2) + ID("UID", "ann"), false},
        {Setting("On", 3) + ID("UID", "ann") + ID("AID", "lab"), true},
        {Setting("On", 2) + ID("UID", "ann"), true},
        {Setting("On", 2) + Setting("AT", 3) + ID("UID", "ann"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        job.withTicket(Setting("Prm", 0) + c.settings);
        if (c.prints) {
            job.run("print");
            EXPECT_EQ(printed("UID"), "ann");
        } else {
            job.run(R"(
                print
                expect ORVa:52 text 'Bad Default Codes Message'
                click ORVa:603
                expect window kind print
            )");
            // The last case follows two that printed, so a ticket left over from those would fail
            // here.
            EXPECT_FALSE(job.ticket());
        }
    }
}

TEST_P(Accounting, IDsAreFilteredAndCutBetweenCharacters)
{
    // The four beeps are one each for the semicolon and the slash, which are dropped from the
    // typing, one for the paste with a colon and one for the paste of 33 digits. Both pastes are
    // refused whole, so the text stays the same.
    job.withTicket(Setting("On", 2) + Setting("CU", 0)).run(R"(
        print
        check
        type ORVa:501 'a;b/c&='
        expect ORVa:501 text 'abc&='
        paste ORVa:501 'x:y'
        paste ORVa:501 123456789012345678901234567890123
        expect ORVa:501 text 'abc&='
        expect beeps 4
        paste ORVa:501 aéééééé
        expect ORVa:503 enabled false
        choose ORVa:505 'General Account'
        expect ORVa:1 enabled false
        type ORVa:503 7
        ok
    )");
    // The printed ID is one é shorter than the pasted one and ends with a whole character.
    EXPECT_EQ(printed("UID"), "aééééé");
    EXPECT_EQ(printed("AT"), "2");

    // In UTF-8 the é takes bytes 79 and 80. The ID must end before it, at 78 bytes, and not with
    // half of it.
    job.withTicket(Setting("On", 3) + Setting("Prm", 0) +
                   ID("UID", std::string(78, 'u') + "é" + std::string(500, 'v')) + ID("AID", "lab"));
    job.run("print");
    EXPECT_EQ(printed("UID"), std::string(78, 'u'));
}

TEST_P(Accounting, AnAuxiliaryDeviceAlwaysPromptsAndMayTakeTheIDsItself)
{
    // In the first job ORVa:600 leaves the IDs to the device: ORVa:501 is disabled, and the job
    // carries On 1 and EAD 1 without a user ID. In the second, Prm at 0 does not hold back the
    // prompt, which already has the user ID and lacks only the account ID.
    job.withTicket(Setting("On", 2) + Setting("FDI", 1)).run(R"(
        pane accounting
        check
        print
        expect ORVa:1 enabled false
        click ORVa:600
        expect ORVa:501 enabled false
        check
        ok
    )");
    EXPECT_EQ(printed("On") + printed("EAD") + printed("UID"), "11");

    job.withTicket(Setting("On", 3) + Setting("FDI", 1) + Setting("Prm", 0) + ID("UID", "ann")).run(R"(
        print
        expect ORVa:1 enabled false
        type ORVa:503 lab
        check
        ok
    )");
    EXPECT_EQ(printed("On") + printed("UID") + printed("AID"), "3annlab");
}

TEST_P(Accounting, CanBeEnabledAgainAfterAJobThatLeftTheIDsToTheDevice)
{
    // These are the On and EAD values that a job has when its IDs were left to the device.
    // Enabling accounting again must bring On back to 3 and EAD to 0, and ask for both IDs.
    job.withTicket(Setting("On", 1) + Setting("FDI", 1) + Setting("EAD", 1)).run(R"(
        pane accounting
        choose ORVa:101 'Accounting Enabled'
        print
        type ORVa:501 ann
        type ORVa:503 lab
        ok
    )");
    EXPECT_EQ(printed("On") + printed("EAD") + printed("UID") + printed("AID"), "30annlab");
}

TEST_P(Accounting, DefaultCodesReachTheExportedJobTicketWhichOnlyItsOwnerCanRead)
{
    using std::filesystem::perms;
    // The file exists beforehand and others may read it, so the export has to narrow the rights of
    // an old file and not just create a new one with the right ones.
    const std::string earlier = job.home.write("job.xml", "an earlier export");
    std::filesystem::permissions(earlier,
                                 perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
    job.run(R"(
        pane accounting
        choose ORVa:101 'Accounting Enabled'
        click ORVa:120
        type ORVa:122 secret-user
        type ORVa:126 'secret R&D'
        pane features
        choose Qshl:16 Advanced
        click QPDE:652
        file job.xml
        expect window kind print
    )");
    const std::string document = job.home.read("job.xml");
    EXPECT_THAT(document, HasSubstr(">secret-user</job-accounting-user-id>"));
    // The ampersand must be escaped for the document to remain valid XML.
    EXPECT_THAT(document, HasSubstr(">secret R&amp;D</job-account-id>"));
    EXPECT_EQ(std::filesystem::status(earlier).permissions(), perms::owner_read | perms::owner_write);
    // Both IDs contain this word, so one search covers them.
    EXPECT_THAT(job.out() + job.err(), Not(HasSubstr("secret")));
}

TEST_P(Accounting, WorksAloneForAnotherMakersPrinter)
{
    // With another manufacturer in the PPD, host:1 holds a single item, and the default codes must
    // still reach the job.
    job.withPPD(PPDVariant().replacing("*Manufacturer: \"Orvel\"", "*Manufacturer: \"Other\""));
    job.withTicket(Setting("On", 3) + Setting("Prm", 0) + ID("UID", "ann") + ID("AID", "lab")).run(R"(
        expect host:1 items 1
        click cmd:help
        check
        print
    )");
    EXPECT_EQ(printed("UID"), "ann");
}
