/*
 * Checks the square fold and trim settings, which are reached through the fold dialog, and the
 * TrimRange arithmetic behind the length field. The scripted tests open cmd:SFOL or cmd:TRIM from
 * the fold dialog and read the ticket, where the length is in hundredths of a millimeter and -1
 * means off. The last two tests call TrimRange directly for a Letter sheet.
 */
#include "paperoutput/finishing/FinishingValues.h"
#include "paperoutput/finishing/trimmer/TrimRange.h"
#include "platform/foundation/Format.h"
#include "support/PaperJob.h"

namespace {

// Letter, folded in half.
const TrimRange kLetter = TrimRange::ForPaper(792);

}  // namespace

TEST(Trimmer, ItsSettingsCountOnlyWhenTheFoldIsConfirmed)
{
    // Leaves the fold dialog open after both smaller dialogs were confirmed, so each run can
    // decide how it ends. Letter folds to 139.70 mm, and the range runs from 20 mm to 2 mm below
    // that: 119.70 to 137.70. QPDE:4102 has to be disabled at the start, so every run begins from
    // the job's own ticket and not from the one printed before.
    const std::string setBoth = R"(
        choose QPDE:123 cmd:Fold
        click cmd:SFOL
        expect QPDE:4102 enabled false
        click QPDE:4101
        choose QPDE:4102 @2
        check
        ok
        click cmd:TRIM
        expect QPDE:5109 text '119.70 - 137.70'
        click QPDE:5101
        type QPDE:5103 130.70
        check
        ok
    )";
    PaperJob job;
    // Confirming the smaller dialogs is not enough: cancelling the fold dialog drops both
    // settings.
    job.run(setBoth + "cancel\n print");
    job.expectPrinted({{"FinishingSquareFoldValue", -1}, {"FinishingTrimLengthValue", -1}});

    job.run(setBoth + "ok\n print");
    job.expectPrinted({{"FinishingSquareFoldValue", 63}, {"FinishingTrimLengthValue", 13070}});

    // Both dialogs open on the confirmed values, but cancelling them switches their settings off.
    // When the fold is then confirmed, -1 prints for both.
    job.run(setBoth + R"(
        ok
        choose QPDE:123 cmd:Fold
        click cmd:SFOL
        expect QPDE:4102 value 2
        cancel
        click cmd:TRIM
        expect QPDE:5103 text 130.70
        cancel
        ok
        print
    )");
    job.expectPrinted({{"FinishingSquareFoldValue", -1}, {"FinishingTrimLengthValue", -1}});
}

TEST(Trimmer, ALengthOutOfRangeKeepsTheDialogOpen)
{
    PaperJob job;
    // The first ok brings up the message and the second dismisses it, with 200 still in the field.
    // The arrow then moves to the upper limit and beeps. Choosing Inches twice must convert only
    // once: 127 mm becomes 5.00 and stays 5.00. The ticket keeps millimeters, so 12700 is printed.
    job.run(R"(
        choose QPDE:123 cmd:Fold
        click cmd:TRIM
        click QPDE:5101
        type QPDE:5103 200
        ok
        expect window text contains 'Invalid trimmed length'
        expect window text contains '119.70 - 137.70'
        ok
        arrow QPDE:5104 up
        expect beeps 1
        type QPDE:5103 127
        choose QPDE:5106 Inches
        choose QPDE:5106 Inches
        expect QPDE:5103 text 5.00
        expect QPDE:5109 text '4.71 - 5.42'
        ok
        ok
        expect QPDE:122 text contains '127.00 mm'
        print
    )");
    job.expectPrinted({{"FinishingTrimLengthValue", 12700}});
}

TEST(Trimmer, DigitsBeyondTheHundredthsAreCutAsThePrinterCutsThem)
{
    PaperJob job;
    // The field rounds 130.799 to 130.80 when it opens again, but the summary and the ticket cut
    // it to 130.79. Confirming the rounded text must not replace the length behind it, or the job
    // would change from 13079 to 13080.
    job.run(R"(
        choose QPDE:123 cmd:Fold
        click cmd:TRIM
        click QPDE:5101
        type QPDE:5103 130.799
        ok
        ok
        expect QPDE:122 text contains '130.79 mm'
        choose QPDE:123 cmd:Fold
        click cmd:TRIM
        expect QPDE:5103 text 130.80
        ok
        ok
        print
    )");
    job.expectPrinted({{"FinishingTrimLengthValue", 13079}});
}

TEST(Trimmer, ALengthInInchesIsConvertedBeforeItIsCutAndStaysWhenTheDialogIsConfirmedAgain)
{
    PaperJob job;
    // 5.129 inches are 130.2766 mm, cut to 130.27. Cutting the inches first would give 5.12 and so
    // 130.04, and reading back the displayed 5.13 would give 130.30. Both would show up in the
    // ticket.
    job.run(R"(
        choose QPDE:123 cmd:Fold
        click cmd:TRIM
        click QPDE:5101
        choose QPDE:5106 Inches
        type QPDE:5103 5.129
        ok
        ok
        expect QPDE:122 text contains '130.27 mm'
        choose QPDE:123 cmd:Fold
        click cmd:TRIM
        expect QPDE:5103 text 5.13
        ok
        ok
        expect QPDE:122 text contains '130.27 mm'
        print
    )");
    job.expectPrinted({{"FinishingTrimLengthValue", 13027}});
}

// A4 folded is 148.52 mm long, to a part of a hundredth: the field rounds it as the range does.
TEST(Trimmer, OpensAtTheShortestLengthThatTheRangeShowsAndPrintsIt)
{
    const struct {
        const char* units;
        const char* shortest;
        const char* range;
    } cases[] = {
        {"Milimeter", "128.52", "128.52 - 146.52"},
        {"Inches", "5.06", "5.06 - 5.77"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        PaperJob job;
        job.withOptions({"--paper", "iso-a4"});
        // The dialog is cancelled once before the trim is switched on, which must not leave a
        // length behind. At 842 points A4 folds to 148.519 mm, so the shortest length is 128.519.
        // Cut like a typed number it would print as 12851, but the range shows 128.52, and that is
        // what has to print in either unit.
        job.run(Format(R"(
            choose QPDE:123 cmd:Fold
            click cmd:TRIM
            cancel
            click cmd:TRIM
            click QPDE:5101
            choose QPDE:5106 %s
            expect QPDE:5103 text %s
            expect QPDE:5109 text '%s'
            ok
            ok
            expect QPDE:122 text contains '128.52 mm'
            choose QPDE:123 cmd:Fold
            click cmd:TRIM
            expect QPDE:5103 text %s
            ok
            ok
            print
        )",
                       c.units, c.shortest, c.range, c.shortest));
        job.expectPrinted({{"FinishingTrimLengthValue", 12852}});
    }
}

TEST(Trimmer, AnEmptyFieldNeverTrimsToNothing)
{
    PaperJob job;
    // A character is typed and deleted so that the field is really empty and not just untouched.
    // The dialog accepts that and takes the shortest length, 119.70 mm, instead of 0.
    job.run(R"(
        choose QPDE:123 cmd:Fold
        click cmd:TRIM
        click QPDE:5101
        type QPDE:5103 1
        key Backspace
        ok
        ok
        print
    )");
    job.expectPrinted({{"FinishingTrimLengthValue", 11970}});
}

TEST(Trimmer, TakesOnlyBiFoldsOnOrdinaryStock)
{
    PaperJob job;
    // With the fold QPDE:1111 the trim button is disabled; with QPDE:1105 the square fold can be
    // set. Changing the paper to Labels afterwards also has to take back a square fold that is
    // already set, so -1 is printed.
    job.run(R"(
        choose QPDE:123 cmd:Fold
        click QPDE:1111
        click cmd:Qhlp
        expect cmd:TRIM enabled false
        click QPDE:1105
        click cmd:SFOL
        click QPDE:4101
        ok
        ok
        expect QPDE:122 text contains 'Square Fold: Normal'
        choose QPDE:107 OtherType Labels
        choose QPDE:123 cmd:Fold
        expect cmd:SFOL enabled false
        ok
        print
    )");
    job.expectPrinted({{"FinishingSquareFoldValue", -1}});
}

TEST(Trimmer, ItAndTheCoilPunchRefuseA5)
{
    PaperJob job;
    // For this paper each command brings up a message, and one ok dismisses it; the last ok before
    // the coil punch confirms the fold dialog. The refused coil punch leaves that fold in place,
    // so option 40 still prints.
    job.withOptions({"--paper", "iso-a5"}).run(R"(
        choose QPDE:123 cmd:Fold
        click cmd:SFOL
        expect window text contains 'cannot be square folded'
        check
        ok
        click cmd:TRIM
        expect window text contains '328 x 453mm.'
        ok
        ok
        choose QPDE:123 cmd:Coil
        expect window text contains 'only A4 and Letter.'
        ok
        print
    )");
    job.expectPrinted({{"FinishingOptions", 40}, {"FinishingSquareFoldValue", -1}, {"FinishingTrimLengthValue", -1}});
}

TEST(Trimmer, TheArrowsNeverLeaveTheRange)
{
    // Inside the range a step is 0.01, and only a step that is stopped by a limit beeps. From
    // outside, a step towards the range lands one whole unit inside the nearer limit: 200 down
    // gives 136.70, and 0 up gives 120.70. In inches that would be 5.71, beyond the upper limit,
    // so it is held at 5.42, without a beep.
    const struct {
        SInt32 units;
        double from;
        bool up;
        double to;
        bool beeps;
    } cases[] = {
        {kTrimMillimeters, 130, true, 130.01, false},
        {kTrimMillimeters, 119.71, false, 119.70, false},
        {kTrimMillimeters, 119.70, false, 119.70, true},
        {kTrimMillimeters, 200, true, 137.70, true},
        {kTrimMillimeters, 200, false, 136.70, false},
        {kTrimMillimeters, 0, true, 120.70, false},
        {kTrimInches, 0, true, 5.42, false},
    };
    for (const auto& c : cases) {
        const TrimRange::Step step = kLetter.in(c.units).step(c.from, c.up);
        // The tolerance is less than half a step of 0.01, so a neighboring value cannot pass for
        // the right one.
        EXPECT_NEAR(step.length, c.to, 0.004) << c.from;
        EXPECT_EQ(step.hitLimit, c.beeps) << c.from;
    }
}

TEST(Trimmer, TakesALengthWithinAHundredthOfEitherLimit)
{
    // The slack is needed because the range is displayed rounded: the lower limit in inches is
    // 4.7126 but reads 4.71, and typing what the dialog shows must be accepted. 4.70 is more than
    // a hundredth below and is refused; at the top, 5.43 is still taken against 5.4213, and 5.44
    // is not.
    const struct {
        SInt32 units;
        double length;
        bool accepted;
    } cases[] = {
        {kTrimMillimeters, 119.68, false}, {kTrimMillimeters, 119.69, true}, {kTrimMillimeters, 137.71, true},
        {kTrimMillimeters, 137.72, false}, {kTrimInches, 4.70, false},       {kTrimInches, 4.71, true},
        {kTrimInches, 5.43, true},         {kTrimInches, 5.44, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kLetter.in(c.units).accepts(c.length), c.accepted) << c.length;
}
