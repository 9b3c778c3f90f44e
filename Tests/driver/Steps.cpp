/*
 * Turns a line of text into the call of one step. DoStep splits the line, finds the first word in
 * a table, checks how many words follow and hands them to the step's function, which may rely on
 * that number. Most functions only translate words into controls, items or numbers and pass these
 * on to the actions; a few print, take pictures or look for flaws. What cannot be done leaves as a
 * Refusal, through DoStep to its caller.
 */
#include "driver/Steps.h"

#include <QColorDialog>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
// Without valgrind's header this expands to nothing, and `mark` still prints its time.
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include "driver/Refusal.h"
#include "driver/Run.h"
#include "driver/Words.h"
#include "driver/actions/Actions.h"
#include "driver/actions/Wander.h"
#include "driver/inspection/Description.h"
#include "driver/inspection/Expectations.h"
#include "driver/inspection/Flaws.h"
#include "driver/inspection/Screen.h"
#include "host/PrintDialog.h"
#include "platform/toolbox/Application.h"
#include "platform/toolbox/Controls.h"
#include "platform/toolbox/Windows.h"

namespace {

using Words = std::vector<std::string>;

// There must be a first word, or the range would begin past its end. DoStep returns early on an
// empty line, and the table demands at least one word of the steps that call this.
Words AfterFirst(const Words& words)
{
    return {words.begin() + 1, words.end()};
}

// The ID is looked up only in the print dialog, so any other window in front is refused first.
ControlRef PanePopup()
{
    if (FrontKind() != WindowKind::Print)
        throw Refusal("the print dialog is behind the window \"" + FrontTitle() + '"');
    return FindControlByID(GetRootControl(WindowInFront()), kPanePopupID);
}

void ShowPane(Run&, const Words& words)
{
    ControlRef popup = PanePopup();
    const auto* known = std::ranges::find(kKnownExtensions, words[0], &KnownExtension::name);
    const bool isKnown = known != std::end(kKnownExtensions);
    // 0 stands both for a name that is not known and for a known pane that the menu lacks; either
    // is refused below.
    const MenuItemIndex item = isKnown ? FindMenuItemWithRefCon(GetControlMenu(popup), PaneRefCon(*known)) : 0;
    if (!item)
        throw Refusal("there is no pane \"" + words[0] + '"');
    // Chosen by position, so that the text shown for the pane does not matter. Item 3 becomes the
    // path "@3", with no submenu before it.
    Choose(popup, {'@' + std::to_string(item)});
}

void Print(Run&, const Words&)
{
    // Going through the pane popup refuses every window but the print dialog, where ClickOK would
    // take the default button of whatever is in front.
    Click(GetWindowDefaultButton(GetControlOwner(PanePopup())));
}

void Arrow(Run&, const Words& words)
{
    if (words[1] != "up" && words[1] != "down")
        throw Refusal("arrows go up or down");
    ClickArrow(ControlNamed(words[0]), words[1] == "up");
}

void Select(Run&, const Words& words)
{
    std::vector<SInt32> rows;
    // All words are read before the first click, so a word that is no number leaves the selection
    // as it was. Without further words `rows` stays empty, which SelectRows takes as a wish to
    // deselect everything.
    std::ranges::transform(AfterFirst(words), std::back_inserter(rows), NumberIn);
    SelectRows(ControlNamed(words[0]), rows);
}

void Answer(Run&, const Words& words)
{
    if (FrontKind() != WindowKind::Alert)
        throw Refusal("the window \"" + FrontTitle() + "\" is no alert");
    ControlRef root = GetRootControl(WindowInFront());
    const auto buttons = ControlsInside(root, ControlKind::PushButton);
    // The buttons are treated as items, so the word may be anything that ItemNamed accepts.
    // Positions count from 1: the second button is found as 2 and is buttons[1].
    Click(buttons[ItemNamed(words[0], AsItems(buttons)) - 1]);
}

void File(Run&, const Words& words)
{
    if (!CompleteFileDialog(words))
        throw Refusal("the window \"" + FrontTitle() + "\" is no file dialog");
}

void Color(Run&, const Words& words)
{
    auto* dialog = qobject_cast<QColorDialog*>(&FrontWidget());
    if (!dialog)
        throw Refusal("the window \"" + FrontTitle() + "\" is no color dialog");
    // Red, green and blue, in this order.
    dialog->setCurrentColor(QColor(NumberIn(words[0]), NumberIn(words[1]), NumberIn(words[2])));
    ClickOK();
}

void Show(Run&, const Words& words)
{
    std::puts(AsJSON(Describe(words[0])).c_str());
    // Into a pipe or a file, stdout is buffered. Flushing hands the description over while the
    // windows are still open.
    std::fflush(stdout);
}

void Check(Run&, const Words&)
{
    // The picture is taken before the search for flaws, so that a window that is then refused has
    // one as well. If the variable is unset or empty, none is taken.
    if (const char* folder = std::getenv("ORVEL_SCREENSHOTS"); folder && *folder)
        SaveScreenshotInto(folder);

    std::string flaws;
    // Gathers everything found into one refusal, separated by semicolons, instead of stopping at
    // the first flaw.
    for (const std::string& flaw : FindFlaws(WindowInFront()))
        flaws += (flaws.empty() ? "" : "; ") + flaw;
    if (!flaws.empty())
        throw Refusal("in the window \"" + FrontTitle() + "\": " + flaws);
}

void Mark(Run&, const Words& words)
{
    // Milliseconds on a clock with an arbitrary start, so only differences count: marks at
    // 1000.250 and 1012.750 are 12.5 ms apart.
    const std::chrono::duration<double, std::milli> now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%s %.3f\n", words[0].c_str(), now.count());
    // Under callgrind, the instructions since the previous mark go into a profile of their own, named after this one.
    CALLGRIND_DUMP_STATS_AT(words[0].c_str());
}

// No number of words exceeds this, so the upper limit never refuses.
constexpr size_t kAny = SIZE_MAX;

// Both limits are inclusive and leave out the step's own name. The functions index their words
// unchecked, so a lower limit must cover the highest index that its function uses.
struct Step {
    std::string_view name;
    size_t fewestWords;
    size_t mostWords;
    void (*perform)(Run&, const Words&);
};

constexpr Step kSteps[] = {
    {"pane", 1, 1, ShowPane},
    {"print", 0, 0, Print},
    {"ok", 0, 0, [](Run&, const Words&) { ClickOK(); }},
    {"cancel", 0, 0, [](Run&, const Words&) { ClickCancel(); }},
    {"click", 1, 1, [](Run&, const Words& w) { Click(ControlNamed(w[0])); }},
    {"choose", 2, kAny, [](Run&, const Words& w) { Choose(ControlNamed(w[0]), AfterFirst(w)); }},
    {"type", 2, 2, [](Run&, const Words& w) { Type(ControlNamed(w[0]), w[1]); }},
    {"paste", 2, 2, [](Run&, const Words& w) { Paste(ControlNamed(w[0]), w[1]); }},
    {"clear", 1, 1, [](Run&, const Words& w) { ClearSearch(ControlNamed(w[0])); }},
    {"key", 1, 1, [](Run&, const Words& w) { PressNamedKey(w[0]); }},
    {"arrow", 2, 2, Arrow},
    {"slide", 2, 2, [](Run&, const Words& w) { Slide(ControlNamed(w[0]), NumberIn(w[1])); }},
    {"select", 1, kAny, Select},
    {"doubleclick", 2, 2, [](Run&, const Words& w) { DoubleClickRow(ControlNamed(w[0]), NumberIn(w[1])); }},
    {"sort", 2, 2, [](Run&, const Words& w) { ClickColumnTitle(ControlNamed(w[0]), w[1]); }},
    {"resize", 2, 2, [](Run&, const Words& w) { Resize(NumberIn(w[0]), NumberIn(w[1])); }},
    {"answer", 1, 1, Answer},
    {"file", 1, kAny, File},
    {"color", 3, 3, Color},
    {"wait", 1, 1, [](Run& run, const Words& w) { run.pause(std::chrono::milliseconds(std::max(0, NumberIn(w[0])))); }},
    {"show", 1, 1, Show},
    {"expect", 2, 4, Expect},
    {"check", 0, 0, Check},
    {"screenshot", 1, 1, [](Run&, const Words& w) { SaveScreenshot(w[0]); }},
    {"repaint", 0, 0, [](Run&, const Words&) { FrontWidget().repaint(); }},
    {"mark", 1, 1, Mark},
    {"wander", 2, 2, [](Run& run, const Words& w) { Wander(run, NumberIn(w[0]), NumberIn(w[1])); }},
};

}  // namespace

void DoStep(Run& run, const std::string& line)
{
    const Words words = SplitWords(line);
    if (words.empty())
        return;

    const Step* step = std::ranges::find(kSteps, words[0], &Step::name);
    if (step == std::end(kSteps))
        throw Refusal("there is no step \"" + words[0] + '"');
    const Words arguments = AfterFirst(words);
    // With limits of 2 and 2, "arrow QPDE:102 up" passes and "arrow up" is refused.
    if (arguments.size() < step->fewestWords || arguments.size() > step->mostWords)
        throw Refusal("too few or too many words for \"" + words[0] + '"');
    step->perform(run, arguments);
}
