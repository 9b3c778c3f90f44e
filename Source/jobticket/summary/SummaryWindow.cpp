/*
 * Shows a job's settings as text in a modal window and turns the button pressed into a status. The
 * window is loaded first, then titled for the mode, then its buttons are placed, and the text is
 * filled in last, before the dialog runs. A window that fails to load returns its own status.
 */
#include "jobticket/summary/SummaryWindow.h"

#include "jobticket/summary/SummaryText.h"
#include "services/ui/ControlUtilities.h"
#include "services/ui/ModalDialog.h"
#include "shell/PDESync.h"

namespace {

constexpr ControlID kConfirmButton{kPDESignature, 1};
constexpr ControlID kCancelButton{kPDESignature, 2};
constexpr ControlID kCopyAllButton{kPDESignature, 6002};
constexpr ControlID kSummaryView{kPDESignature, 6003};
constexpr ControlID kButtonsFromRight[] = {kConfirmButton, kCancelButton, kCopyAllButton};

constexpr SInt32 kMargin = 20;
constexpr SInt32 kButtonGap = 8;

void PlaceButtons(const ModalDialog& dialog)
{
    // Each button adds its width and a gap, so one gap too many is taken off here. Three buttons
    // of 80 need 32 + 3 * 88 = 296, which is two margins, three buttons and two gaps.
    SInt32 needed = 2 * kMargin - kButtonGap;
    for (const ControlID id : kButtonsFromRight)
        needed += GetBestControlRect(dialog.control(id)).width() + kButtonGap;
    const Rect window = GetWindowBounds(dialog.window());
    const SInt32 width = std::max(window.width(), needed);
    SizeWindow(dialog.window(), width, window.height());

    SInt32 right = width - kMargin;
    for (const ControlID id : kButtonsFromRight) {
        Rect bounds = GetControlBounds(dialog.control(id));
        bounds.right = right;
        bounds.left = right - GetBestControlRect(dialog.control(id)).width();
        SetControlBounds(dialog.control(id), bounds);
        right = bounds.left - kButtonGap;
    }
}

}  // namespace

OSStatus DisplayZUMTImportExportSummary(DictionaryView settings, ZUMTImportExportMode mode, std::string_view fileName)
{
    ModalDialog dialog(GetPDEBundle(), "ZUMTSummary", "Summary");
    if (!dialog)
        return dialog.status();

    if (mode == kZUMTExportMode) {
        dialog.setTitle("Export Orvel Job Ticket");
        dialog.setText(kConfirmButton, "Export...");
    } else if (mode == kZUMTImportMode) {
        SetLocalizedWindowTitle(dialog.bundle(), "Import Orvel Job Ticket", dialog.window(), fileName);
    }
    // Comes after the titles are set, because the widths are measured from them.
    PlaceButtons(dialog);
    SetupTextViewControl(dialog.control(kSummaryView), kSummaryFontSize);
    UpdateSummaryTextView(dialog.control(kSummaryView), buildSummaryText(dialog.bundle(), settings));
    return dialog.run() == kDialogOK ? noErr : kZUMTNotConfirmedErr;
}
