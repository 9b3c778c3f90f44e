/*
 * Takes a random walk through the controls of the front window, with all choices drawn from one
 * seeded generator. GoOn performs one action per step and queues the following step first; once
 * the count is used up, ComeBack cancels one front window per step until the first window is in
 * front again. Both pass the same Wanderer along by shared pointer, because it holds that window,
 * the home directory and the state of the dice. A Refusal ends only the action that met it, not
 * the walk.
 */
#include "driver/actions/Wander.h"

#include <algorithm>
#include <memory>
#include <random>

#include "driver/Refusal.h"
#include "driver/Run.h"
#include "driver/actions/Actions.h"
#include "driver/actions/Input.h"
#include "driver/inspection/Screen.h"
#include "platform/toolbox/Application.h"
#include "platform/toolbox/DataBrowser.h"
#include "platform/toolbox/Windows.h"

namespace {

// Besides ordinary entries there are a reversed range, a number beyond 32 bits, format specifiers,
// a path, markup, characters outside ASCII and a text of 300 letters.
const std::vector<std::string> kTexts = {
    "",           "0",
    "1",          "2",
    "7",          "25",
    "100",        "-3",
    "0.5",        "1,5",
    "2-4",        "1,3-5,9",
    "9-2",        "99999999999",
    "Report",     " ",
    "-",          "%@%s%n",
    "a/../b",     "<&>\"'",
    "Größe 紙 😀", std::string(300, 'w'),
};
const std::vector<std::string> kHarmlessKeys = {"Tab", "Backspace", "Up", "Down"};
const std::vector<std::string> kClosingKeys = {"Return", "Escape", "Space"};
// Few, so that what one dialog writes another will read.
const std::vector<std::string> kFileNames = {"wander-1", "wander-2", "missing/wander"};

class Wanderer {
public:
    // The window in front at this moment becomes the base for good, so the object must be made
    // before the walk opens anything.
    Wanderer(SInt32 seed, std::string home) : base(WindowInFront()), home(std::move(home)), dice(seed) {}

    void doSomething()
    {
        if (StandardDialog())
            return answerStandardDialog();
        const std::vector<ControlRef> controls = reachableControls();
        // The closing keys are drawn only while another window than the base is in front, and then
        // half the time, so they are not pressed on the base itself.
        if (controls.empty() || oneIn(12))
            PressNamedKey(anyOf(FrontWindow() != base && oneIn(2) ? kClosingKeys : kHarmlessKeys));
        else
            work(anyOf(controls));
    }

    // Validity comes first: if the base no longer exists, the walk does not count as away, and
    // ComeBack stops cancelling.
    bool isAway() const { return IsValidWindowPtr(base) && (StandardDialog() || FrontWindow() != base); }

private:
    // Gives 1 to count: a draw of 12 with a count of 5 gives 12 % 5 + 1 = 3. A count of 0 is
    // treated as 1, so an empty list still yields position 1. The standard fixes the numbers of
    // mt19937 but not those of its distributions, so the plain remainder keeps a seed repeatable
    // across libraries.
    SInt32 upTo(SInt64 count) { return dice() % std::max<SInt64>(count, 1) + 1; }
    bool oneIn(SInt32 count) { return upTo(count) == 1; }
    std::string anyPosition(SInt64 count) { return '@' + std::to_string(upTo(count)); }

    template <class Element>
    const Element& anyOf(const std::vector<Element>& elements)
    {
        // Needs a list that is not empty, since upTo(0) is 1 and would read element 0. doSomething
        // therefore tests for an empty list of controls first.
        return elements[upTo(elements.size()) - 1];
    }

    std::vector<ControlRef> reachableControls() const
    {
        using enum ControlKind;
        constexpr ControlKind kPassive[] = {UserPane,   GroupBox,  Separator,    RadioGroup,
                                            StaticText, ImageView, ChasingArrows};
        std::vector<ControlRef> controls = ControlsOf(WindowInFront());
        // The two buttons are those of the base, not of the window in front: a dialog opened on
        // the way may still be confirmed or cancelled by a click.
        std::erase_if(controls, [&](ControlRef each) {
            return !TakesInput(each) || std::ranges::count(kPassive, *GetControlKind(each)) > 0 ||
                   each == GetWindowDefaultButton(base) || each == GetWindowCancelButton(base);
        });
        return controls;
    }

    void answerStandardDialog()
    {
        if (oneIn(3))
            ClickCancel();
        else if (!CompleteFileDialog({home + '/' + anyOf(kFileNames)}))
            ClickOK();
    }

    void work(ControlRef control)
    {
        switch (*GetControlKind(control)) {
        case ControlKind::PopupButton:
        case ControlKind::BevelButton:
            return ItemsOf(control).empty() ? Click(control) : Choose(control, anyPath(GetControlMenu(control)));
        case ControlKind::ComboBox:
            return oneIn(2) ? enterText(control) : Choose(control, {anyPosition(ItemsOf(control).size())});
        case ControlKind::Tabs:
            return Choose(control, {anyPosition(ItemsOf(control).size())});
        case ControlKind::SearchField:
            return oneIn(3) ? ClearSearch(control) : enterText(control);
        case ControlKind::EditText:
        case ControlKind::PasswordText:
        case ControlKind::MultilineText:
        case ControlKind::Clock:
            return enterText(control);
        case ControlKind::LittleArrows:
            return ClickArrow(control, oneIn(2));
        case ControlKind::Slider:
            // Moves by 1 to 20 in either direction. The target is not limited to the slider's
            // range here.
            return Slide(control, GetControlValue(control) + (oneIn(2) ? upTo(20) : -upTo(20)));
        case ControlKind::DataBrowser:
            return workList(control);
        default:
            return Click(control);
        }
    }

    std::vector<std::string> anyPath(MenuRef menu)
    {
        std::vector<std::string> path;
        // Descends until the chosen item has no submenu, giving a path such as "@2", "@1" for the
        // first item in the submenu of the second.
        while (menu) {
            const MenuItemIndex item = upTo(CountMenuItems(menu));
            path.push_back('@' + std::to_string(item));
            menu = GetSubmenu(menu, item);
        }
        return path;
    }

    void enterText(ControlRef field)
    {
        const auto enter = oneIn(3) ? Paste : Type;
        enter(field, anyOf(kTexts));
    }

    void workList(ControlRef list)
    {
        // Each chance applies to what the ones before leave over: 1/5 for a title, 1/4 of 4/5 for
        // a double click and 1/3 of 3/5 for two rows, which is 1/5 each, and 2/5 for a single row.
        // The two rows may be the same one.
        const size_t rows = GetDataBrowserItems(list).size();
        if (oneIn(5))
            ClickColumnTitle(list, anyPosition(GetDataBrowserColumns(list).size()));
        else if (oneIn(4))
            DoubleClickRow(list, upTo(rows));
        else if (oneIn(3))
            SelectRows(list, {upTo(rows), upTo(rows)});
        else
            SelectRows(list, {upTo(rows)});
    }

    const WindowRef base;
    const std::string home;
    std::mt19937 dice;
};

void ComeBack(Run& run, const std::shared_ptr<Wanderer>& wanderer)
{
    if (!wanderer->isAway())
        return;
    run.next([&run, wanderer] { ComeBack(run, wanderer); });
    CancelFrontWindow();
}

void GoOn(Run& run, const std::shared_ptr<Wanderer>& wanderer, SInt32 count)
{
    if (count <= 0)
        return ComeBack(run, wanderer);
    // Queued before the action, so that the next step is already waiting if the action throws, or
    // opens a modal loop and does not return until that ends. ComeBack keeps the same order.
    run.next([&run, wanderer, count] { GoOn(run, wanderer, count - 1); });
    try {
        wanderer->doSomething();
    } catch (const Refusal&) {
        // A disabled item or an empty list: the person shrugs and tries something else.
        CloseMenus();
    }
}

}  // namespace

void Wander(Run& run, SInt32 seed, SInt32 count)
{
    if (run.stage.home.empty())
        throw Refusal("wander needs --home, to keep away from the user's own settings");
    GoOn(run, std::make_shared<Wanderer>(seed, run.stage.home), count);
}
