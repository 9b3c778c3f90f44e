#include <QApplication>
#include <QImage>
#include <QWidget>

#include "platform/toolbox/Controls.h"
#include "platform/toolbox/DataBrowser.h"
#include "platform/toolbox/Events.h"
#include "platform/toolbox/Menus.h"
#include "platform/toolbox/Windows.h"
#include "support/DialogTest.h"

namespace {

class Toolbox : public DialogTest {
protected:
    Toolbox()
    {
        InstallEventHandler(window, {kEventCommandProcess}, [this](const Event& event) {
            return event.command.commandID == kHICommandCancel ? QuitAppModalLoopForWindow(window) : eventNotHandledErr;
        });
        SetWindowCancelButton(window, add(ControlKind::PushButton, 9));
        SetControlCommandID(GetWindowCancelButton(window), kHICommandCancel);
    }
    ~Toolbox() override { DisposeWindow(window); }

    ControlRef add(ControlKind kind, SInt32 id)
    {
        ControlRef control = CreateControl(pane, kind, Rect::At(0, 30 * id, 200, 24));
        SetControlID(control, {'test', id});
        return control;
    }

    EventHandlerRef note(EventTargetRef target, EventType type, char mark, OSStatus answer = eventNotHandledErr)
    {
        return InstallEventHandler(target, {type}, [=, this](const Event&) { return trail += mark, answer; });
    }

    void drive(std::string_view steps)
    {
        Drive(steps, [&] { RunAppModalLoopForWindow(window); });
    }

    WindowRef window = CreateNewWindow(WindowClass::Dialog, 200, 300);
    ControlRef pane = CreateControl(GetRootControl(window), ControlKind::UserPane, Rect::At(0, 0, 200, 300));
    std::string trail;
};

}  // namespace

TEST_F(Toolbox, AnEventClimbsFromTheMenuToTheWindow)
{
    ControlRef popup = add(ControlKind::PopupButton, 1);
    MenuRef menu = GetControlMenu(popup);
    AppendMenuItem(menu, {"One"});
    AppendMenuItem(menu, {"Two", 'two '});
    note(popup, kEventCommandProcess, 'c');
    note(popup, kEventCommandProcess, 'b');
    note(menu, kEventCommandProcess, 'a');
    note(pane, kEventCommandProcess, 'd');
    note(window, kEventControlHit, 'H');
    drive("choose test:1 Two \n expect test:1 value 2 \n choose test:1 One");
    EXPECT_EQ(trail.substr(0, 6), "abcdHH");

    trail.clear();
    note(popup, kEventCommandProcess, 'x', noErr);
    drive("choose test:1 Two \n expect test:1 value 1");
    EXPECT_EQ(trail.substr(0, 3), "axH");  // that hit is Cancel's
}

TEST_F(Toolbox, TextGoesInOnceHoweverHandlersPassItOn)
{
    ControlRef field = add(ControlKind::EditText, 1);
    InstallEventHandler(field, {kEventTextInputUnicodeForKeyEvent}, [&](const Event& event) {
        if (event.text == "x")
            return noErr;
        CallNextEventHandler(event);
        trail += GetControlText(field) + '|';
        return eventNotHandledErr;
    });
    drive("type test:1 axb \n key Backspace \n paste test:1 'c\td'");
    EXPECT_EQ(trail, "a|ab|a|c d|");
}

TEST_F(Toolbox, AHandlerMayDisposeWhatItRunsOn)
{
    for (const SInt32 id : {1, 2}) {
        ControlRef control = add(id == 1 ? ControlKind::PushButton : ControlKind::EditText, id);
        note(control, kEventControlHit, '!');
        InstallEventHandler(control, {kEventControlHit, kEventTextInputUnicodeForKeyEvent}, [](const Event& event) {
            DisposeControl(event.control);
            return CallNextEventHandler(event);
        });
    }
    ControlRef button = FindControlByID(pane, {'test', 1});
    drive("click test:1 \n paste test:2 a");

    EXPECT_EQ(trail, "");
    EXPECT_EQ(SetControlValue(button, 1), controlHandleInvalidErr);
    EXPECT_EQ(GetControlText(button), "");
    EXPECT_EQ(InstallEventHandler(button, {kEventControlHit}, {}), nullptr);
}

TEST_F(Toolbox, APaneGoesWithAllThatIsInsideItAlsoFromAHandlerInside)
{
    const qsizetype widgetsBefore = QApplication::allWidgets().size();
    ControlRef inner = CreateControl(pane, ControlKind::UserPane, Rect::At(0, 0, 200, 300));
    const auto put = [&](ControlKind kind, SInt32 id) {
        ControlRef control = CreateControl(inner, kind, Rect::At(0, 40 * id, 200, 30));
        SetControlID(control, {'test', id});
        return control;
    };
    ControlRef button = put(ControlKind::PushButton, 1);
    ControlRef list = put(ControlKind::DataBrowser, 2);
    ControlRef field = put(ControlKind::EditText, 3);
    {
        // What the list's callbacks use is gone before its widget is.
        const auto name = std::make_shared<std::string>("row");
        AddDataBrowserColumn(list, {'name'}, 0);
        SetDataBrowserCallbacks(list, {.itemData = [name](auto, auto, DataBrowserCell& cell) {
                                    cell.text = *name;
                                    return noErr;
                                }});
        const DataBrowserItemID rows[] = {1, 2};
        AddDataBrowserItems(list, rows);
    }
    InstallEventHandler(button, {kEventControlHit}, [&](const Event&) { return DisposeControl(inner), noErr; });
    drive("expect test:2 rows/1/1 row \n click test:1 \n wait 10");

    for (ControlRef each : {inner, button, list, field})
        EXPECT_EQ(SetControlValue(each, 1), controlHandleInvalidErr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore);
}

TEST_F(Toolbox, TabFollowsTheTreeAndSkipsWhatTakesNoInput)
{
    ControlRef first = add(ControlKind::EditText, 1);
    add(ControlKind::CheckBox, 2);
    DeactivateControl(add(ControlKind::EditText, 3));
    add(ControlKind::ComboBox, 4);
    EmbedControl(first, pane);
    drive(R"(
        expect test:4 focused true
        key Tab
        expect test:1 focused true
        key Tab
        key Tab
        key Space
        expect test:2 value 1
        key Tab
        expect test:4 focused true
    )");
}

TEST_F(Toolbox, AListSurvivesAComparisonThatIsNoOrder)
{
    ControlRef list = add(ControlKind::DataBrowser, 1);
    AddDataBrowserColumn(list, {'name'}, 0);
    SetDataBrowserCallbacks(
        list, {.itemCompare = [](auto...) { return true; }, .itemNotification = [&](auto...) { trail += 'n'; }});
    SetDataBrowserSortProperty(list, 'name');
    std::vector<DataBrowserItemID> items;
    while (items.size() < 100)
        items.push_back(items.size() + 1);
    AddDataBrowserItems(list, items);
    SetDataBrowserSelectedItems(list, std::span(items).first(2));
    UpdateDataBrowserItems(list);
    RemoveDataBrowserItems(list, std::span(items).first(1));

    EXPECT_THAT(GetDataBrowserItems(list), testing::UnorderedElementsAreArray(items.begin() + 1, items.end()));
    EXPECT_THAT(GetDataBrowserSelectedItems(list), testing::ElementsAre(2));
    EXPECT_EQ(trail, "nn");
}

TEST_F(Toolbox, ReturnPressesTheFocusedButtonOrElseTheDefaultOne)
{
    add(ControlKind::EditText, 1);
    add(ControlKind::CheckBox, 2);
    const struct {
        ControlKind kind;
        char mark;
    } buttons[] = {{ControlKind::PushButton, 'p'}, {ControlKind::BevelButton, 'b'}, {ControlKind::HelpButton, 'h'}};
    for (SInt32 id = 3; const auto& each : buttons)
        note(add(each.kind, id++), kEventControlHit, each.mark);
    ControlRef defaultButton = add(ControlKind::PushButton, 6);
    note(defaultButton, kEventControlHit, 'D');
    SetWindowDefaultButton(window, defaultButton);

    drive(R"(
        key Return
        key Tab
        key Return
        expect test:2 value 0
        key Tab
        key Return
        key Tab
        key Return
        key Tab
        key Return
        key Tab
        expect test:6 focused true
        key Return
        key Tab
        key Return
    )");
    EXPECT_EQ(trail, "DDpbhD");
}

TEST_F(Toolbox, ArrowKeysMoveTheSelectionWithTheRing)
{
    ControlRef list = add(ControlKind::DataBrowser, 1);
    SetControlBounds(list, Rect::At(0, 30, 200, 120));
    AddDataBrowserColumn(list, {'name'}, 0);
    SetDataBrowserCallbacks(list, {.itemNotification = [&](auto...) { trail += 'n'; }});
    const DataBrowserItemID one[] = {1};
    AddDataBrowserItems(list, one);
    drive(R"(
        key Backtab
        expect test:1 focused true
        key Down
        expect test:1 selected/1 1
        key Up
        expect test:1 selected/1 1
    )");
    EXPECT_EQ(trail, "n");

    const DataBrowserItemID more[] = {2, 3};
    AddDataBrowserItems(list, more);
    drive(R"(
        select test:1
        key Down
        expect test:1 selected/1 1
        key Down
        expect test:1 selected/1 2
        key End
        key Down
        expect test:1 selected/1 3
        select test:1
        key Down
        expect test:1 selected 1
        expect test:1 selected/1 3
    )");
}

TEST_F(Toolbox, APopupOpensOnItsCurrentItem)
{
    ControlRef popup = add(ControlKind::PopupButton, 1);
    for (const char* item : {"One", "Two", "Three"})
        AppendMenuItem(GetControlMenu(popup), {item});
    SetControlValue(popup, 2);
    drive(R"(
        key Backtab
        key Space
        key Down
        key Return
        expect test:1 value 3
        key Space
        key Return
        expect test:1 value 3
    )");
}

TEST_F(Toolbox, AFieldOfSeveralLinesShowsItsFocusAsOneLineDoes)
{
    ControlRef lines = add(ControlKind::MultilineText, 1);
    ControlRef line = add(ControlKind::EditText, 2);
    GetWindowWidget(window)->show();
    // The middle of the top edge, clear of the caret.
    const auto edge = [](ControlRef field) {
        QCoreApplication::processEvents();
        const QImage look = GetControlWidget(field)->grab().toImage();
        return look.pixel(look.width() / 2, 0);
    };

    SetKeyboardFocus(line);
    const QRgb focusedLine = edge(line);
    const QRgb unfocused = edge(lines);
    SetKeyboardFocus(lines);
    EXPECT_NE(edge(lines), unfocused);
    EXPECT_EQ(edge(lines), focusedLine);
}
