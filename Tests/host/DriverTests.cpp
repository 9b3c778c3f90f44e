// The driver on a window with one control of each kind: it must do what a person could, and nothing else.

#include "platform/toolbox/Alerts.h"
#include "platform/toolbox/Controls.h"
#include "platform/toolbox/DataBrowser.h"
#include "platform/toolbox/Events.h"
#include "platform/toolbox/FileDialogs.h"
#include "platform/toolbox/Menus.h"
#include "platform/toolbox/TextFields.h"
#include "platform/toolbox/Windows.h"
#include "support/DialogTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using enum ControlKind;

// A test adds its controls first, then drives the window by steps, and at the end compares the
// log, in which the window's handlers note what really happened.
class Driver : public DialogTest {
protected:
    Driver()
    {
        SetWindowTitle(window, "Sampler");
        SetWindowDefaultButton(window, addButton(1, "OK", kHICommandOK));
        SetWindowCancelButton(window, addButton(2, "Cancel", kHICommandCancel));
        addButton(3, "Ask", 'ask ');
        addButton(4, "Save", 'save');
        // The handler runs on this fixture, so the destructor disposes of the window while the log
        // still exists.
        InstallEventHandler(window, {kEventCommandProcess}, [this](const Event& event) { return obey(event); });
    }
    ~Driver() override { DisposeWindow(window); }

    // Stacks the controls downwards with gaps of 4, so that none overlap unless a test moves them:
    // the first lies at 10, the next at 38. Steps name them by signature and number, as in test:5.
    ControlRef add(ControlKind kind, SInt32 id, std::string_view text = {}, SInt32 height = 24)
    {
        ControlRef control = CreateControl(GetRootControl(window), kind, Rect::At(10, bottom, 200, height));
        bottom += height + 4;
        SetControlID(control, {'test', id});
        SetControlText(control, text);
        return control;
    }

    ControlRef addButton(SInt32 id, std::string_view title, FourCharCode command)
    {
        ControlRef button = add(PushButton, id, title);
        SetControlCommandID(button, command);
        return button;
    }

    void addChoices()
    {
        ControlRef popup = add(PopupButton, 10);
        MenuRef menu = GetControlMenu(popup);
        // Item 2 is a separator and item 4, "Gold", is disabled. Item 5, "More", is the one that
        // gets the submenu below.
        for (const MenuItem& item : {MenuItem{"Plain"}, {"-"}, {"Glossy", 'glos'}, {"Gold", 0, 0, false}, {"More"}})
            AppendMenuItem(menu, item);
        AppendMenuItem(CreateSubmenu(menu, 5), {"Ask", 'ask '});
        SetControlMaximum(popup, 5);

        ControlRef combo = add(ComboBox, 11);
        ControlRef tabs = add(Tabs, 12, {}, 40);
        ControlRef group = add(RadioGroup, 13, {}, 40);
        // The exchange gives 0 for "One" and leaves 20 for "Two", which puts the second radio
        // button below the first.
        for (SInt32 top = 0; const char* text : {"One", "Two"}) {
            HIComboBoxAppendTextItem(combo, text);
            AppendTab(tabs, text);
            SetControlText(CreateControl(group, RadioButton, Rect::At(0, std::exchange(top, 20), 200, 20)), text);
        }
    }

    void addList()
    {
        ControlRef list = add(DataBrowser, 20, {}, 100);
        AddDataBrowserColumn(list, {.property = 'name', .title = "Name"}, 0);
        DataBrowserCallbacks callbacks;
        callbacks.itemData = [](DataBrowserItemID item, DataBrowserPropertyID, DataBrowserCell& cell) {
            cell.text = "Row " + std::to_string(item);
            return noErr;
        };
        // Rows compare by their number whatever the column, which for 1 to 9 is also the order of
        // their texts.
        callbacks.itemCompare = [](auto one, auto other, auto) { return one < other; };
        callbacks.itemNotification = [this](DataBrowserItemID item, DataBrowserNotification what) {
            if (what == DataBrowserNotification::ItemDoubleClicked)
                log.push_back("opened " + std::to_string(item));
        };
        // The callbacks go in before the rows, whose texts and order come from them.
        SetDataBrowserCallbacks(list, callbacks);
        AddDataBrowserItems(list, std::vector<DataBrowserItemID>{1, 2, 3, 4, 5, 6, 7, 8, 9});
        SetDataBrowserSortProperty(list, 'name');
    }

    // Stands in for an application's command handler. The alert and the file dialog run loops of
    // their own, so an entry is logged only once the steps have answered them.
    OSStatus obey(const Event& event)
    {
        switch (event.command.commandID) {
        case 'ask ': {
            const auto response = CFUserNotificationDisplayAlert(AlertLevel::Caution, "Sure?", "Think.", "Yes", "No");
            log.push_back(response == AlertResponse::Default ? "yes" : "not yes");
            return noErr;
        }
        case 'save':
            log.push_back(NavPutFile("Save").value_or("not saved"));
            return noErr;
        case kHICommandOK:
        case kHICommandCancel:
            log.push_back(event.command.commandID == kHICommandOK ? "ok" : "cancel");
            return QuitAppModalLoopForWindow(window);
        default:
            return eventNotHandledErr;
        }
    }

    void drive(std::string_view steps) { Drive(steps, runWindow); }

    // The reason of the step that failed, or that of a default StepFailure when all steps went
    // through, so that a missing refusal shows up in the caller's comparison.
    std::string refusalOf(std::string_view steps)
    {
        return DriveWindows(steps, {settings(), home.path()}, runWindow).value_or(StepFailure()).reason;
    }

    // These members are set before the constructor's body runs, which already needs window and
    // bottom for its buttons.
    const WindowRef window = CreateNewWindow(WindowClass::ResizableDialog, 220, 600);
    const std::function<void()> runWindow = [this] { RunAppModalLoopForWindow(window); };
    SInt32 bottom = 10;
    std::vector<std::string> log;
};

TEST_F(Driver, WorksFieldsAndNumbers)
{
    add(EditText, 5, "old");
    add(PasswordText, 6);
    add(SearchField, 7);
    SetControlMaximum(add(Slider, 8), 50);
    // Only the down arrow beeps, so one click on each must give exactly one beep; confusing the
    // two parts for a single one would give none or two.
    SetControlAction(add(LittleArrows, 9), [](ControlRef, ControlPartCode part) {
        if (part == kControlDownButtonPart)
            SysBeep();
    });
    add(CheckBox, 10, "On");
    add(MultilineText, 11, {}, 60);
    // Also covers the quoting: a # inside quotes is text, outside it starts a comment, and a
    // backslash keeps a space, quote or # in an unquoted word. Backspace goes to the field that
    // was typed into and takes the final 1. The password field shows one dot for each of its three
    // characters.
    drive(R"(
        type test:5 "Größe \"A\" #1"   # a comment
        expect test:5 text 'Größe "A" #1'
        key Backspace
        expect test:5 text Größe\ \"A\"\ \#
        type test:5 ''
        expect test:5 text ''
        key Tab
        expect test:6 focused true
        type test:6 abc
        expect test:6 text ●●●
        paste test:7 needle
        expect test:7 text contains eed
        clear test:7
        expect test:7 text ''
        slide test:8 12
        expect test:8 value 12
        arrow test:9 up
        arrow test:9 down
        expect beeps 1
        click test:10
        expect test:10 value 1
        type test:11 note
        expect test:11 text note
        resize 300 640
        expect window width 300
        expect ticket com.apple.print.JobInfo.PMJobName Untitled
        check
        ok
    )");
    EXPECT_THAT(log, ElementsAre("ok"));
}

TEST_F(Driver, ChoosesItemsAndRows)
{
    addChoices();
    addList();
    // Items are named by command, by text, or by position as @1. Choosing the rows to select
    // replaces the selection, so naming none clears it. The list is already sorted by Name, and
    // sorting by it again turns the order round: "Row 9" comes first and the second row is 8,
    // which the double-click then opens.
    drive(R"(
        choose test:10 cmd:glos
        expect test:10 text Glossy
        expect test:10 items/Gold/enabled false
        expect test:10 items/5/items 1
        choose test:10 @1
        expect test:10 items/1/checked true
        choose test:11 Two
        expect test:11 text Two
        choose test:12 Two
        expect test:12 value 2
        choose test:13 Two
        expect test:13 value 2
        select test:20 2 9
        expect test:20 selected/2 9
        select test:20
        expect test:20 selected 0
        sort test:20 Name
        expect test:20 rows/1/1 "Row 9"
        doubleclick test:20 2
        check
    )");
    // No step closes the window, so the driver cancels it after the last one, hence "cancel".
    EXPECT_THAT(log, ElementsAre("opened 8", "cancel"));
}

TEST_F(Driver, FollowsModalLoopsAndCancelsWhatStaysOpen)
{
    addChoices();
    // The first choice walks through the submenu to its command. Each click that opens an alert or
    // a file dialog must return control to the steps while that loop still runs, or the next step
    // could not answer it.
    drive(R"(
        choose test:10 More Ask
        expect window kind alert
        expect window text contains Think.
        check
        answer Yes
        click cmd:ask
        cancel
        click cmd:save
        expect window kind file
        file /no/such/folder/file
        click cmd:save
    )");
    // The last two entries come after the steps have run out: the file dialog left open is
    // cancelled first, then the window below it.
    EXPECT_THAT(log, ElementsAre("yes", "not yes", "/no/such/folder/file", "not saved", "cancel"));
}

TEST_F(Driver, RefusesWhatAPersonCouldNotDo)
{
    addChoices();
    SetControlVisible(add(CheckBox, 5), false);
    SetControlEnabled(add(CheckBox, 6), false);
    SetControlReadOnly(add(EditText, 7), true);
    ControlRef covered = add(CheckBox, 8);
    // The later control takes the very bounds of the checkbox and so lies over it.
    SetControlBounds(add(EditText, 9), GetControlBounds(covered));

    // In cases of two steps the first must succeed and the second is refused: an alert in front
    // has no test:3, a file dialog hides the window's controls altogether, and after the first
    // "ok" there is no window left.
    const struct {
        const char *steps, *reason;
    } cases[] = {
        {"click test:99", "there is no test:99"},
        {"click test:5", "is hidden"},
        {"click test:6", "is disabled"},
        {"type test:7 a", "is read-only"},
        {"click test:8", "is covered"},
        {"type test:1 a", "not the kind of control"},
        {"click cmd:ask \n click test:3", "there is no test:3"},
        {"click cmd:save \n click test:3", "is in the way"},
        {"choose test:10 Gold", "is disabled"},
        {"choose test:10 Silver", "there is no item"},
        {"choose test:10 More", "is a submenu"},
        {"answer OK", "is no alert"},
        {"file a", "is no file dialog"},
        {"ok \n ok", "no window is open"},
        {"type test:9 'a", "inside quotes"},
        {"dance", "there is no step"},
        {"expect window title Other", "is \"Sampler\", not \"Other\""},
    };
    for (const auto& c : cases)
        EXPECT_THAT(refusalOf(c.steps), HasSubstr(c.reason)) << c.steps;
}

TEST_F(Driver, CheckNamesEveryFlaw)
{
    // Each control from here to test:10 has one flaw, and a single check must report them all in
    // one refusal.
    add(StaticText, 5, "A text that is far too long for one line of two hundred pixels");
    SetControlHelpTag(add(EditText, 6), "STRING NOT FOUND");
    MenuRef menu = GetControlMenu(add(BevelButton, 7));
    AppendMenuItem(menu, {"More"});
    // The placeholder sits one level down, so finding it takes a walk into submenus.
    AppendMenuItem(CreateSubmenu(menu, 1), {"STRING NOT FOUND"});
    // The window is 600 high, and this box ends at 610.
    SetControlBounds(add(CheckBox, 8), Rect::At(100, 590, 20, 20));
    // Lies within the OK button, which spans 10 to 210 across and 10 to 34 down.
    SetControlBounds(add(CheckBox, 9), Rect::At(100, 12, 20, 20));
    add(CustomView, 10);  // which draws nothing, so neither its focus
    ControlRef summary = add(UserPane, 11, {}, 40);
    YASTControlAttachToExistingControl(summary);
    SetControlReadOnly(summary, true);

    const std::string flaws = refusalOf("check");
    for (const char* flaw : {"test:5 clips its text", "test:6 lacks a string", "test:7 lacks a string",
                             "test:8 reaches outside", "test:9 overlaps test:1", "test:10 shows no focus"})
        EXPECT_THAT(flaws, HasSubstr(flaw));
    // The default button shows its focus too, and a text only to be read is no Tab stop.
    EXPECT_THAT(flaws, testing::Not(HasSubstr("test:1 shows")));
    EXPECT_THAT(flaws, testing::Not(HasSubstr("test:11")));
}

TEST_F(Driver, WandersRepeatablyAndComesBack)
{
    addChoices();
    addList();
    add(EditText, 5);
    // Returns what one wander logged and empties the log for the next. Double-clicked rows are
    // left out of the comparison.
    const auto wander = [this] {
        drive("wander 7 150 \n expect window title Sampler \n ok");
        std::erase_if(log, [](const std::string& entry) { return entry.starts_with("opened"); });
        return std::exchange(log, {});
    };
    // The entry under the home folder shows that wandering got as far as saving a file, and the
    // lack of "cancel" that it did not close the window itself. The title expected in the steps
    // shows that no dialog was left on top.
    const auto first = wander();
    EXPECT_THAT(first, testing::Contains(testing::StartsWith(home.path())));
    EXPECT_THAT(first, testing::Not(testing::Contains("cancel")));
    // The second run works the same window, with whatever the first one changed in it, and must
    // still log the same.
    EXPECT_EQ(wander(), first);
}

}  // namespace
