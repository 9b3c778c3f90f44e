// The shell in a bare print dialog, with three panels that only note what is asked of them.

#include "platform/system/Machine.h"
#include "platform/toolbox/Windows.h"
#include "services/plugin/Hooks.h"
#include "shell/PDESync.h"
#include "shell/Shell.h"
#include "shell/ShellKeys.h"
#include "support/DialogTest.h"

namespace {

std::string gCalls;

// Since the last time of asking: "A:read B:write".
std::string Calls()
{
    return std::exchange(gCalls, {});
}

OSStatus Note(char panel, const char* call)
{
    gCalls += std::string(gCalls.empty() ? "" : " ") + panel + ':' + call;
    return paramErr;  // no panel's failure may keep the shell from the next
}

template <char name>
constexpr char kTitle[] = {name, '\0'};

template <char name>
constexpr PanelDefinition<PanelContext> kPanel{
    .titleKey = kTitle<name>,
    .readTicket = [](PanelContext&, const Ticket&) { return Note(name, "read"); },
    .writeTicket = [](PanelContext&, const Ticket&) { return Note(name, "write"); },
    .build = [](PanelContext&) { return Note(name, "build"); },
    .reopen = [](PanelContext&) { return Note(name, "reopen"); },
    .close = [](PanelContext&) { return Note(name, "close"); },
};

template <char name>
const PanelInterface* Panel()
{
    PanelInterface* panel = nullptr;
    GetPanelInterface<PanelContext, kPanel<name>>(&panel);
    return panel;
}

constexpr PDEInterfaceTable kFailingCallbacks = [] {
    PDEInterfaceTable table{};
    table.Prologue = [](auto...) { return kPMInvalidPDEContext; };
    return table;
}();
constexpr PanelInterface kFailingPanel{&kFailingCallbacks};

// The parameter is the system version.
class Shell : public DialogTest, public testing::WithParamInterface<const char*> {
protected:
    Shell() : DialogTest({.systemVersion = GetParam()})
    {
        ControlRef root = GetRootControl(window);
        pane = CreateControl(root, ControlKind::UserPane, Rect::At(0, 0, 540, 491));
        const auto addButton = [&](SInt32 left, FourCharCode command) {
            ControlRef button = CreateControl(root, ControlKind::PushButton, Rect::At(left, 500, 84, 24));
            SetControlCommandID(button, command);
            return button;
        };
        SetWindowDefaultButton(window, addButton(0, kHICommandOK));
        SetWindowCancelButton(window, addButton(90, kHICommandCancel));
        addButton(180, kHICommandHelp);
        InstallEventHandler(window, {kEventCommandProcess},
                            [this](const Event&) { return QuitAppModalLoopForWindow(window); });

        gContext = new PDEShellContext();
        for (const PanelInterface* panel : {Panel<'A'>(), &kFailingPanel, Panel<'B'>(), {}, Panel<'C'>()})
            BindPanel(*gContext, panel);
    }

    ~Shell() override
    {
        // The shell remembers the panel shown last for as long as the process lives.
        selectPanel(0, *gContext);
        kShellCallbacks.Terminate(gContext, noErr);
        EXPECT_EQ(GetCurrentPrintSession(), nullptr);
        DisposeWindow(window);
        Calls();
    }

    OSStatus initialize() { return kShellCallbacks.Initialize(gContext, &flags, nullptr, pane, session()); }

    void open()
    {
        ASSERT_EQ(initialize(), noErr);
        kShellCallbacks.Open(gContext);
        Calls();
    }

    void work(const std::string& steps)
    {
        Drive(steps, [this] { RunAppModalLoopForWindow(window); });
    }

    OSStatus send(FourCharCode command)
    {
        return SendEventToEventTarget({.type = kEventCommandProcess, .command = {command}}, window);
    }

    // The pop-up's item, then the title of each panel that is visible, enabled or active.
    static std::string shown()
    {
        std::string titles = GetControlText(gContext->control(kPanelPopup));
        for (const PanelEntry& panel : gContext->panels) {
            for (const auto state : {IsControlVisible, IsControlEnabled, IsControlActive})
                titles += state(panel.pane) ? panel.title : "";
        }
        return titles;
    }

    const WindowRef window = CreateNewWindow(WindowClass::Dialog, 540, 530);
    ControlRef pane;
    PMPDEFlags flags = 0;
};

INSTANTIATE_TEST_SUITE_P(Systems, Shell, testing::Values("10.4", "10.5"));

TEST_P(Shell, BuildsItsPanelsOnceAndComesBackToTheOneLeft)
{
    ASSERT_EQ(initialize(), noErr);
    EXPECT_EQ(Calls(), "A:read B:read C:read A:read B:read C:read");
    kShellCallbacks.Open(gContext);
    EXPECT_EQ(Calls(), "A:build B:build C:build A:read B:read C:read");
    EXPECT_EQ(shown(), "AAAA");
    EXPECT_EQ(GetControlBounds(gContext->panels[0].pane), Rect::At(0, 0, 524, 430));

    work("check \n click cmd:help \n expect help index.htm \n choose Qshl:16 B");
    Calls();
    kShellCallbacks.Close(gContext);
    kShellCallbacks.Open(gContext);
    EXPECT_EQ(Calls(), "A:close B:close C:close A:reopen B:reopen C:reopen B:write A:read C:read");
    EXPECT_EQ(shown(), "BBBB");
    work("expect Qshl:16 items 3");
}

TEST_P(Shell, ThePanelLeftWritesAndAllOthersRead)
{
    const struct {
        const char *step, *calls, *shown;
    } cases[] = {
        {"choose Qshl:16 C", "A:write B:read C:read", "CCCC"}, {"choose Qshl:16 C", "", "CCCC"},
        {"click Qshl:1967", "C:write A:read B:read", "AAAA"},  {"click Qshl:1967", "A:write B:read C:read", "BBBB"},
        {"click Qshl:1966", "B:write A:read C:read", "AAAA"},  {"click Qshl:1966", "A:write B:read C:read", "CCCC"},
    };
    open();
    for (const auto& c : cases) {
        work(c.step);
        EXPECT_EQ(Calls(), c.calls) << c.step;
        EXPECT_EQ(shown(), c.shown) << c.step;
    }
}

TEST_P(Shell, ACommandMovesExactlyOnePanel)
{
    open();
    EXPECT_EQ(send('QFup'), noErr);
    EXPECT_EQ(Calls(), "A:write B:read C:read");
    send('QFdn');
    send('QFdn');
    EXPECT_EQ(shown(), "CCCC");

    // From 10.5 on the shell listens also while its pane is not shown.
    kShellCallbacks.Close(gContext);
    send('QFup');
    EXPECT_EQ(shown(), GetParam() == std::string("10.5") ? "AAAA" : "CCCC");
}

TEST_P(Shell, ThePanelShownLastSyncsLast)
{
    ASSERT_EQ(initialize(), noErr);
    Calls();
    EXPECT_EQ(PDESync(session(), false), noErr);
    EXPECT_EQ(Calls(), "A:write B:write C:write");

    kShellCallbacks.Open(gContext);
    work("choose Qshl:16 B");
    Calls();
    PDESync(session(), false);
    PDESync(session(), true);
    EXPECT_EQ(Calls(), "A:write C:write B:write A:read C:read B:read");

    EXPECT_EQ(kShellCallbacks.Sync(gContext, nullptr, false), kPMInvalidPrintSession);
    EXPECT_EQ(Calls(), "");
}

TEST_P(Shell, OnlyWritingTheTicketTouchesItsOwnKeys)
{
    constexpr char kRotateKey[] = "com.orvel.print.RotateBooklet180Degrees";
    constexpr char kUserKey[] = "com.orvel.print.ClientInformation.UserName";
    const Ticket ticket(settings());
    ticket.set(kRotateKey, 1);
    ticket.set(kUserKey, "someone else");

    open();
    PDESync(session(), true);
    EXPECT_EQ(ticket.integer(kRotateKey), 1);
    EXPECT_FALSE(ticket.dictionary(kZUMTOptionsKey));

    PDESync(session(), false);
    EXPECT_EQ(ticket.integer(kRotateKey), std::nullopt);
    EXPECT_TRUE(ticket.dictionary(kZUMTOptionsKey));
    EXPECT_EQ(ticket.string(kUserKey), SCDynamicStoreCopyConsoleUser());
    EXPECT_EQ(ticket.string("com.orvel.print.ClientInformation.IPAddress"), SCDynamicStoreCopyPrimaryIPv4Address());
}

}  // namespace
