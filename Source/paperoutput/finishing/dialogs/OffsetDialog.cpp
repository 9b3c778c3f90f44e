// How sets and subsets are shifted against each other in the output tray.
#include "paperoutput/finishing/dialogs/FinishingDialogs.h"
#include "paperoutput/finishing/display/FinishingIcon.h"
#include "paperoutput/finishing/display/FinishingSummary.h"
#include "services/ui/ModalDialog.h"
#include "services/ui/SpinField.h"

namespace {

constexpr ControlID kPicture{kShellSignature, 1500};
constexpr ControlID kOffsetPopup{kShellSignature, 1501};
constexpr ControlID kSubsetCheckBox{kShellSignature, 1502};
constexpr ControlID kPagesArrows{kShellSignature, 1504};

constexpr KeywordRow kPictures[] = {
    {kPrinterDefaultPicture, kOffsetPrinterDefault},        {"OffsetSubset_NoOffset.gif", kOffsetNone},
    {"OffsetSubset_OffsetSets.gif", kOffsetSets},           {"OffsetSubset_OffsetSubset.gif", kOffsetSubsets},
    {"OffsetSubset_OffsetBoth.gif", kOffsetSetsAndSubsets},
};

struct OffsetDialog : ModalDialog {
    explicit OffsetDialog(CFBundleRef bundle) : ModalDialog(bundle, "OffsetSelection", "Offset") {}

    SInt32 offset() const { return GetPopupButtonTicketValue(control(kOffsetPopup)); }
    bool offsetNeedsSubsets() const { return offset() == kOffsetSubsets || offset() == kOffsetSetsAndSubsets; }
    bool hasSubsets() const { return value(kSubsetCheckBox); }

    // Only displays a state and leaves the keyboard focus alone, which suits the first display as
    // well as later switches. Without subsets the field is disabled and shows 0.
    void showSubsets(bool on, SInt32 pagesPerSubset)
    {
        setValue(kSubsetCheckBox, on);
        pages.setEnabled(on);
        pages.setValue(on ? pagesPerSubset : 0);
    }

    // For changes by the user: subsets start at one page each, and the focus goes to the field to
    // be filled in, or leaves it once it is disabled.
    void switchSubsets(bool on)
    {
        showSubsets(on, 1);
        if (on)
            SetKeyboardFocus(pages.field());
        else
            ClearKeyboardFocus(window());
    }

    // Keeps the check box in step with the popup. Subsets that are already on keep their page
    // count, and kOffsetNone or the printer default leaves the box as it is.
    void offsetChosen()
    {
        if (offset() == kOffsetSets)
            switchSubsets(false);
        else if (offsetNeedsSubsets() && !hasSubsets())
            switchSubsets(true);
        InvalidateControl(control(kPicture));
    }

    // The opposite direction: if the box is cleared while the offset depends on subsets, the popup
    // falls back to kOffsetSets, so that kOffsetSubsets is not left without subsets.
    void subsetsToggled()
    {
        switchSubsets(hasSubsets());
        if (offsetNeedsSubsets() && !hasSubsets())
            SetPopupButtonToTicketValue(control(kOffsetPopup), kOffsetSets);
        InvalidateControl(control(kPicture));
    }

    SpinField pages{control(kPagesArrows)};
};

}  // namespace

OSStatus RunModalOffsetFinishingDialog(_PaperOutputContext& context)
{
    OffsetDialog dialog(context.bundle);
    if (!dialog)
        return dialog.status();

    dialog.setHelpPage("paper_output/finishing/db_offset_subset_d.htm");
    PopulatePopupButtonFromMap(context.bundle, dialog.control(kOffsetPopup), OffsetMap);
    // The popup must have its items before one of them can be selected.
    SetPopupButtonToTicketValue(dialog.control(kOffsetPopup), context.offsetValue);
    // Not switchSubsets, which would replace the stored page count by 1.
    dialog.showSubsets(context.offsetEnableSubset, context.offsetPagesPerSubset);
    dialog.onHit(kOffsetPopup, [&] { dialog.offsetChosen(); });
    dialog.onHit(kSubsetCheckBox, [&] { dialog.subsetsToggled(); });
    // The offset is read at each drawing, so invalidating the control is enough to change the
    // picture.
    dialog.handlers().install(dialog.control(kPicture), {kEventControlDraw},
                              PictureHandler([&] { return PictureFor(kPictures, dialog.offset()); }));

    if (dialog.run() == kDialogOK) {
        context.offsetValue = dialog.offset();
        context.offsetEnableSubset = dialog.hasSubsets();
        // With subsets off the field holds 0, which must not overwrite the stored count.
        if (dialog.hasSubsets())
            context.offsetPagesPerSubset = dialog.pages.value();
    }
    return noErr;
}
