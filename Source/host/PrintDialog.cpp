/*
 * Runs the modal print dialog and hosts the extensions' panes in it. RunPrintDialog creates a
 * PrintDialog, whose constructor loads the extensions, builds the window around their wanted sizes
 * and offers each a pane. Then run shows the first pane and waits in the modal loop, while
 * showChosenPane switches panes and handleCommand ends the loop. The extensions store their
 * settings through the job's session, and the ticket is written only after Print, once the dialog
 * is gone.
 */
#include "host/PrintDialog.h"

#include <algorithm>
#include <vector>

#include "host/Extension.h"
#include "host/Installation.h"
#include "host/TicketFile.h"
#include "platform/toolbox/Controls.h"
#include "platform/toolbox/Events.h"
#include "platform/toolbox/Menus.h"
#include "platform/toolbox/Windows.h"

namespace {

constexpr SInt32 kMargin = 20;
constexpr SInt32 kGap = 8;
constexpr SInt32 kRowHeight = 24;
constexpr SInt32 kLabelWidth = 130;
constexpr SInt32 kPopupWidth = 260;
constexpr SInt32 kButtonWidth = 84;
constexpr SInt32 kPrinterTop = 12;
// Adds up to 12 + 24 + 4 = 40, which puts the pane's top at 40 + 24 + 16 = 80.
constexpr SInt32 kPopupTop = kPrinterTop + kRowHeight + kGap / 2;
constexpr SInt32 kPaneTop = kPopupTop + kRowHeight + 2 * kGap;
constexpr SInt32 kFooterHeight = 2 * kGap + kRowHeight + kMargin;
constexpr SInt32 kNarrowestPane = 540;

// What Terminate is told after Cancel.
constexpr OSStatus kPMCancel = 128;

class PrintDialog {
public:
    explicit PrintDialog(const PrintJob& job);
    ~PrintDialog();

    // True after Print, when the ticket holds what the user chose.
    bool run(const KnownExtension* first);

private:
    struct Pane {
        const KnownExtension* known;
        std::unique_ptr<Extension> extension;
        ControlRef control = nullptr;
    };

    Rect paneBounds() const;
    ControlRef add(ControlKind kind, Rect bounds, std::string_view text = {}, FourCharCode command = 0);
    void addHeader(SInt32 width);
    void addFooter(SInt32 width, SInt32 top);
    void offer(Pane& pane);

    void showChosenPane();
    OSStatus handleCommand(FourCharCode command);
    void syncAll();

    const PrintJob& job;
    std::vector<Pane> panes;  // also those whose extension failed: its code must outlast the window
    // Points into panes, so that vector must not grow or be reordered once a pane is shown. Null
    // until the first showChosenPane.
    Pane* shown = nullptr;
    WindowRef window = nullptr;
    ControlRef popup = nullptr;
    bool printed = false;
};

PrintDialog::PrintDialog(const PrintJob& job) : job(job)
{
    for (const KnownExtension& known : kKnownExtensions) {
        // An extension that does not load is skipped and gets neither a control nor a menu item.
        // The address of known stays valid because it is an element of the constant table, not a
        // copy.
        if (auto extension = Extension::Load(BundlePath(known)))
            panes.push_back({&known, std::move(extension)});
    }
    // All prologues run before paneBounds reads the wanted sizes and before offer reads the
    // titles.
    for (Pane& pane : panes)
        pane.extension->prologue();

    const Rect bounds = paneBounds();
    // The pane's bottom already includes the header, so only the footer is added: a pane 300 high
    // ends at 380, and the window is 380 + 60 = 440 high.
    window = CreateNewWindow(WindowClass::Dialog, bounds.width(), bounds.bottom + kFooterHeight);
    SetWindowTitle(window, "Print");
    // Installed first, so asked last: an extension may keep Print from us.
    InstallEventHandler(window, {kEventCommandProcess},
                        [this](const Event& event) { return handleCommand(event.command.commandID); });

    // The extensions look for the buttons when they initialise, and the tab order wants the panes before those.
    addHeader(bounds.width());
    for (Pane& pane : panes)
        pane.control = add(ControlKind::UserPane, bounds);
    addFooter(bounds.width(), bounds.bottom);
    for (Pane& pane : panes)
        offer(pane);
    // Stays disabled when no extension accepted its pane.
    SetControlEnabled(popup, CountMenuItems(GetControlMenu(popup)) > 0);
}

PrintDialog::~PrintDialog()
{
    // The open pane is closed before any extension is terminated, and the window goes last, so the
    // controls still exist while the extensions shut down.
    if (shown)
        shown->extension->close();
    // If run throws before the loop starts, printed is still false and the extensions are told of
    // a cancel.
    for (Pane& pane : panes)
        pane.extension->terminate(printed ? noErr : kPMCancel);
    DisposeWindow(window);
}

// One rectangle serves all panes, since they take turns in the same place. It takes the largest
// width and the largest height separately: wishes of 500 by 300 and 600 by 200 give 600 by 300.
Rect PrintDialog::paneBounds() const
{
    SInt32 width = kNarrowestPane;
    SInt32 height = 0;
    for (const Pane& pane : panes) {
        width = std::max(width, pane.extension->wantedBounds.width());
        height = std::max(height, pane.extension->wantedBounds.height());
    }
    return Rect::At(0, kPaneTop, width, height);
}

ControlRef PrintDialog::add(ControlKind kind, Rect bounds, std::string_view text, FourCharCode command)
{
    ControlRef control = CreateControl(GetRootControl(window), kind, bounds);
    SetControlText(control, text);
    SetControlCommandID(control, command);
    return control;
}

void PrintDialog::addHeader(SInt32 width)
{
    for (const auto& [top, text] : {std::pair(kPrinterTop, "Printer:"), std::pair(kPopupTop, "Settings:")}) {
        ControlRef label = add(ControlKind::StaticText, Rect::At(kMargin, top, kLabelWidth, kRowHeight), text);
        SetControlFontStyle(label, {.alignment = TextAlignment::Right});
    }

    constexpr SInt32 kLeft = kMargin + kLabelWidth + kGap;
    const Rect nameBounds = Rect::At(kLeft, kPrinterTop, width - kMargin - kLeft, kRowHeight);
    ControlRef name = add(ControlKind::StaticText, nameBounds, job.printerName());
    SetControlID(name, kPrinterNameID);
    SetControlFontStyle(name, {.bold = true});

    popup = add(ControlKind::PopupButton, Rect::At(kLeft, kPopupTop, kPopupWidth, kRowHeight));
    SetControlID(popup, kPanePopupID);
    InstallEventHandler(popup, {kEventControlHit}, [this](const Event&) {
        showChosenPane();
        return noErr;
    });
    add(ControlKind::Separator, Rect::At(0, kPaneTop - 2, width, 2));
}

void PrintDialog::addFooter(SInt32 width, SInt32 top)
{
    add(ControlKind::Separator, Rect::At(0, top, width, 2));

    const SInt32 row = top + 2 * kGap;
    // Laid out from the right edge: in a window 540 wide, Print starts at 540 - 20 - 84 = 436 and
    // Cancel 92 further left, at 344.
    const Rect print = Rect::At(width - kMargin - kButtonWidth, row, kButtonWidth, kRowHeight);
    const Rect cancel = print.movedBy(-kButtonWidth - kGap, 0);
    add(ControlKind::HelpButton, Rect::At(kMargin, row, kRowHeight, kRowHeight), {}, kHICommandHelp);
    SetWindowCancelButton(window, add(ControlKind::PushButton, cancel, "Cancel", kHICommandCancel));
    SetWindowDefaultButton(window, add(ControlKind::PushButton, print, "Print", kHICommandOK));
}

// The pane is hidden first, and its menu item is added only after initialize succeeds. A pane that
// was refused therefore stays hidden and cannot be chosen, though its extension is still
// terminated at the end.
void PrintDialog::offer(Pane& pane)
{
    SetControlVisible(pane.control, false);
    if (!pane.extension->isRunning() || !pane.extension->initialize(pane.control, job.session()))
        return;

    MenuRef menu = GetControlMenu(popup);
    AppendMenuItem(menu, {.text = pane.extension->title, .refCon = PaneRefCon(*pane.known), .isLiteral = true});
}

bool PrintDialog::run(const KnownExtension* first)
{
    // Without a named pane the first item offered is taken. An index of 0 means that the named
    // extension is known but did not load or did not accept its pane.
    const MenuItemIndex item = first ? FindMenuItemWithRefCon(GetControlMenu(popup), PaneRefCon(*first)) : 1;
    if (item == 0)
        throw HostError("--pane", "there is no " + std::string(first->name) + " pane for this printer");
    // The value must be set first, because showChosenPane reads the choice from the pop-up.
    SetControlValue(popup, item);
    showChosenPane();

    RunAppModalLoopForWindow(window);
    // Covers the extensions whose panes were never shown too, not just the one on screen.
    if (printed)
        syncAll();
    return printed;
}

void PrintDialog::showChosenPane()
{
    const SInt32 refCon = GetMenuItem(GetControlMenu(popup), GetControlValue(popup)).refCon;
    const auto chosen = std::ranges::find(panes, refCon, [](const Pane& pane) { return PaneRefCon(*pane.known); });
    // Choosing the pane that is already open changes nothing, so it is not closed and opened
    // again.
    if (chosen == panes.end() || &*chosen == shown)
        return;

    // A field takes over what was typed when it loses the focus.
    ClearKeyboardFocus(window);
    // The old pane stores its settings before it closes. The status is not examined here; after
    // Print, syncAll asks every running extension again and throws on a failure.
    if (shown) {
        shown->extension->syncToTicket(job.session());
        shown->extension->close();
        SetControlVisible(shown->control, false);
    }
    shown = &*chosen;
    SetControlVisible(shown->control, true);
    shown->extension->open();
}

OSStatus PrintDialog::handleCommand(FourCharCode command)
{
    // Other commands, Help among them, are left for other handlers.
    if (command != kHICommandOK && command != kHICommandCancel)
        return eventNotHandledErr;
    printed = command == kHICommandOK;
    // Makes the field being edited hand over its text before run calls syncAll. Cancel discards
    // the settings and needs none of this.
    if (printed)
        ClearKeyboardFocus(window);
    return QuitAppModalLoopForWindow(window);
}

void PrintDialog::syncAll()
{
    for (const Pane& pane : panes) {
        // An extension that is no longer running counts as a success and does not hold up the
        // ticket. The first real failure throws, and then no ticket is written.
        const OSStatus status = pane.extension->isRunning() ? pane.extension->syncToTicket(job.session()) : noErr;
        if (status != noErr)
            throw HostError(BundlePath(*pane.known), "cannot store its settings (" + std::to_string(status) + ")");
    }
}

}  // namespace

SInt32 PaneRefCon(const KnownExtension& extension)
{
    // The position plus one: features gives 1 and accounting 2. The argument must be an element of
    // kKnownExtensions itself, because a copy has an unrelated address.
    return &extension - kKnownExtensions + 1;
}

ExitStatus RunPrintDialog(const PrintJob& job, const Options& options)
{
    const auto* first = options.pane.empty() ? nullptr : &RowNamed(kKnownExtensions, "--pane", options.pane);
    // The dialog is a temporary that ends with this condition, so the extensions are terminated
    // and the window is disposed of before the ticket is written.
    if (!PrintDialog(job).run(first))
        return kExitCancelled;
    WriteTicketFile(options.output, job.settings());
    return kExitPrinted;
}
