/*
 * Tests the dialog behind cmd:FMul, where staples, holes and a Z-fold are combined and each choice
 * limits the others. A script opens the dialog with kOpen, chooses from its pop-ups and radio
 * buttons and confirms; the test then compares the printed numbers or opens the dialog again to
 * see what it kept.
 */
#include "support/PaperJob.h"

namespace {

const std::string kOpen = "choose QPDE:123 cmd:FMul\n";

}  // namespace

TEST(MultipleFinishing, WhatIsChosenSecondFollowsWhatWasChosenFirst)
{
    // The Pri buttons place whatever was chosen first and the Sec buttons what came second, so the
    // same two items end up differently by order. Stp1, Pri3, Hpn2 and Sec2 give staple 7 and
    // holes 35; with Hpn2 first, Pri4 and Sec2 give holes 34 and staple 8. After Stp2 there is no
    // second location to choose: the holes simply take the edge of the staples, 35 beside 13.
    const struct {
        const char* steps;
        int options, staple1, staple2, center, holes;
    } cases[] = {
        {"expect QPDE:1005 visible false\n expect QPDE:1014 enabled false", 0, 0, 0, 0, 0},
        {"choose QPDE:1003 cmd:Hpn2\n click cmd:Pri4\n expect QPDE:1011 visible false", 30, 0, 0, 0, 34},
        {"choose QPDE:1001 cmd:CStp\n click cmd:Pri4\n expect QPDE:1004 text Location:", 25, 0, 0, 28, 0},
        {R"(choose QPDE:1001 cmd:Stp1
            click cmd:Pri3
            choose QPDE:1003 cmd:Hpn2
            expect QPDE:1004 text 'Staple Location:'
            expect QPDE:1011 text 'Portrait - Top or Landscape - Right'
            expect QPDE:1011 value 1
            click cmd:Sec2)",
         49, 7, 0, 0, 35},
        {R"(choose QPDE:1003 cmd:Hpn2
            choose QPDE:1001 cmd:Stp1
            expect QPDE:1010 text 'Staple Location:'
            expect QPDE:1011 text 'Portrait - Top Left or Landscape - Top Right'
            click cmd:Pri4
            click cmd:Sec2)",
         49, 8, 0, 0, 34},
        {R"(choose QPDE:1001 cmd:Stp2
            click cmd:Pri3
            choose QPDE:1003 cmd:Hpn2
            expect QPDE:1010 visible false)",
         49, 0, 13, 0, 35},
        {"choose QPDE:1003 cmd:Hpn3\n click cmd:Pri2\n choose QPDE:1001 cmd:CStp", 49, 0, 0, 27, 33},
        // Left alone, the follower stays where it was.
        {R"(choose QPDE:1001 cmd:Stp1
            choose QPDE:1003 cmd:Hpn2
            click cmd:Sec2
            choose QPDE:1001 cmd:Stp0)",
         30, 0, 0, 0, 33},
        // Two staples and three holes push each other out.
        {"choose QPDE:1001 cmd:Stp2\n choose QPDE:1003 cmd:Hpn3\n expect QPDE:1001 text None", 30, 0, 0, 0, 32},
        {"choose QPDE:1003 cmd:Hpn3\n choose QPDE:1001 cmd:Stp2\n expect QPDE:1003 text None", 9, 0, 10, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        // Opened and confirmed once more, it must give the same again.
        PaperJob job;
        job.run(kOpen + c.steps + "\n check\n ok\n" + kOpen + "ok\n print");
        // All five numbers are compared in every row, so an item that was pushed out must also
        // have its position set back to 0.
        job.expectPrinted({{"FinishingOptions", c.options},
                           {"FinishingStaple1Value", c.staple1},
                           {"FinishingStaple2Value", c.staple2},
                           {"FinishingStapleCenterValue", c.center},
                           {"FinishingHolePunchValue", c.holes}});
    }
}

TEST(MultipleFinishing, TheZFoldIsBoundWhereTheStaplesAre)
{
    PaperJob job;
    // Moving the staples with Pri2 disables the Z-fold and resets it to None. Pri3 allows it again
    // but does not bring the old choice back, so the script has to choose it a second time before
    // ok.
    job.run(kOpen + R"(
        choose QPDE:1001 cmd:Stp2
        choose QPDE:1014 cmd:Zfol
        click cmd:Pri2
        expect QPDE:1014 enabled false
        expect QPDE:1014 text None
        click cmd:Pri3
        choose QPDE:1003 cmd:Hpn2
        choose QPDE:1014 cmd:Zfol
        check
        ok
        expect QPDE:123 items/cmd:FMul/checked true
        print
    )");
    job.expectPrinted({{"FinishingOptions", 50},
                       {"FinishingStaple2Value", 13},
                       {"FinishingHolePunchValue", 35},
                       {"FinishingHolePunchOptions", 3},
                       {"FinishingZFoldValue", 39}});

    // The 39 in the ticket opens as the second item. Nothing is printed here: the dialog is
    // confirmed and opened again, which proves that taking out the fold and the staples was kept
    // by the panel itself.
    job.withPrintedTicket().run(kOpen + R"(
        expect QPDE:1014 value 2
        choose QPDE:1014 cmd:Zfl0
        choose QPDE:1001 cmd:Stp0
        ok
    )" + kOpen + R"(
        expect QPDE:1001 text None
        expect QPDE:1014 text None
    )");
}

TEST(MultipleFinishing, HolesAlongTheTopRuleOutTheZFoldWhicheverCornerIsStapled)
{
    // Sec2 moves the staple, which was chosen second, while the holes stay at the top. The Z-fold
    // must remain disabled, so the rule has to look at the holes and not just at the staple.
    PaperJob().run(kOpen + R"(
        choose QPDE:1003 cmd:Hpn2
        click cmd:Pri2
        choose QPDE:1001 cmd:Stp1
        click cmd:Sec2
        expect QPDE:1014 enabled false
    )");
}

TEST(MultipleFinishing, HidesTheZFoldOfAFinisherWithoutOne)
{
    // Hidden is different from disabled: a finisher that can Z-fold shows the pop-up even while
    // the other choices rule it out.
    PaperJob()
        .withPPD(PPDVariant().withDefault("Option1", "StdFinisher"))
        .run(kOpen + "expect QPDE:1014 visible false\n expect QPDE:1003 items 3");
}
