// What happens between the panel and the shell: Sync, Close and Open.
#include "paperoutput/PaperOutputControls.h"
#include "paperoutput/finishing/FinishingCommands.h"
#include "platform/toolbox/Windows.h"
#include "support/FeatureDialogTest.h"

// Hands out the table of calls through which the tests drive the panel.
extern "C" OSStatus GetPaperOutputPanelInterface(PanelInterface** out);

using namespace PaperOutputControl;
using testing::HasSubstr;

namespace {

// Plays the part of the shell: it starts the panel in a window of its own, and the tests then call
// Sync, Open and Close in whatever order they want to examine.
class PanelLife : public FeatureDialogTest {
protected:
    PanelLife()
    {
        FourCharCode creator;
        CFStringRef text;
        UInt32 size;
        // Has to come first, as calls() goes through this pointer. Prologue then yields the handle
        // that the later calls need; its other results are not used here.
        GetPaperOutputPanelInterface(&interface);
        calls().Prologue(&handle, &creator, &text, &text, &size, &size);
        calls().Initialize(handle, nullptr, nullptr, GetRootControl(window), session());
    }

    ~PanelLife() override
    {
        // The panel was given this window's root control, so it is ended while the window still
        // exists.
        calls().Terminate(handle, noErr);
        DisposeWindow(window);
    }

    const PDEInterfaceTable& calls() const { return *interface->table; }
    _PaperOutputContext& panel() const { return *_paperOutputContext; }
    // The last argument of Sync is the direction: true reads the ticket into the panel, false
    // writes the panel into the ticket.
    void readTicket() { calls().Sync(handle, session(), true); }
    void writeTicket() { calls().Sync(handle, session(), false); }
    void send(FourCharCode command, ControlID from)
    {
        SendEventToEventTarget({.type = kEventCommandProcess, .command = {command}}, panel().control(from));
    }

    WindowRef window = CreateNewWindow(WindowClass::Dialog, 524, 430);
    const Ticket ticket{settings()};
    PanelInterface* interface = nullptr;
    PMPDEContext handle = nullptr;
};

}  // namespace

TEST_F(PanelLife, TheMenuAndTheSummaryFollowAStockThatArrivedWhileItWasClosed)
{
    calls().Open(handle);
    // Taken before the stock changes, to show that closing and opening again does not shift the
    // control.
    const Rect bounds = GetControlBounds(panel().control(kPaperSummary));
    calls().Close(handle);

    Stock green;
    green.setColor(kStockColorGreen);
    ticket.set(kJobLevelStockKey, green.asTicket());
    readTicket();
    calls().Open(handle);
    EXPECT_EQ(GetControlBounds(panel().control(kPaperSummary)), bounds);
    EXPECT_THAT(GetControlText(panel().control(kPaperSummary)), HasSubstr("Green"));
    EXPECT_THAT(GetControlText(panel().control(kFinishingSummary)), HasSubstr("Offset"));

    // Appends to the text already there, so the separators' Green stands on a line of its own
    // after the stock's.
    AppendSeparatorSummary(panel().control(kPaperSummary), bundle, kBlankSeparators, green);
    EXPECT_THAT(GetControlText(panel().control(kPaperSummary)), testing::EndsWith("Default\n- Separators: Green"));

    // The default takes the color away altogether instead of choosing another.
    send(kCommandStockDefault, kStockMenuButton);
    EXPECT_EQ(panel().jobStock->color(), kUnset);
}

TEST_F(PanelLife, SidesAreWrittenOnlyOnceTheUserHasSeenThem)
{
    // The panel has not been opened yet, so it must not write sides that nobody has seen.
    writeTicket();
    EXPECT_FALSE(ticket.integer(kPMDuplexingKey));

    ticket.set(kPMDuplexingKey, SInt32{kDuplexShortEdge});
    readTicket();
    calls().Open(handle);
    writeTicket();
    // Once opened, the panel passes the sides it read on to the finishing key as well.
    EXPECT_EQ(ticket.integer(kFinishingDuplexKey), kDuplexShortEdge);
}

TEST_F(PanelLife, BookletKeysAreWrittenOnlyWhileThePanelIsOnScreen)
{
    calls().Open(handle);
    ticket.set(kBookletLayoutKey, true);
    readTicket();
    // A booklet decides the sides itself, so their menu is locked.
    EXPECT_FALSE(IsControlEnabled(panel().control(kDuplexPopup)));
    panel().bookletNewPaperSize = kStockSizeA3;

    // An inactive pane stands for a panel that is not on screen, and the booklet's keys are then
    // held back.
    DeactivateControl(panel().pane);
    writeTicket();
    EXPECT_FALSE(ticket.value(kBookletGutterKey));

    ActivateControl(panel().pane);
    writeTicket();
    // Nobody has set a gutter, so 24 is the default. The forced A3 goes to two places, the
    // booklet's flag and the job's stock.
    EXPECT_EQ(ticket.integer(kBookletGutterKey), 24);
    EXPECT_EQ(ticket.boolean(kBookletForceNewSizeKey), true);
    EXPECT_EQ(ticket.dictionary(kJobLevelStockKey).integer(StockKey::kSize), kStockSizeA3);
}

TEST_F(PanelLife, ACommandThatRemovesTheStaplesLeavesTheBooklet)
{
    ticket.set(kBookletLayoutKey, true);
    ticket.set(kFinishingOptionsKey, SInt32{kFinishingBooklet});
    readTicket();
    calls().Open(handle);

    // Booklet and staples share one finishing value, so taking the staples away ends the booklet
    // too: the sides stay on the long edge and their menu is free again.
    send(kCommandNoStaples, kFinishingMenuButton);
    EXPECT_EQ(panel().finishingOptions, kFinishingPrinterDefault);
    EXPECT_EQ(panel().duplex, kDuplexLongEdge);
    EXPECT_TRUE(IsControlEnabled(panel().control(kDuplexPopup)));
}
