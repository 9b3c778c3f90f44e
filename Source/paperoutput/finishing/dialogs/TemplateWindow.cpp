/*
 * Builds the template window from a spec: the window comes with one row of picture and radio
 * button, and further rows are created below it as copies. CreateFinishingDialog fills the rows
 * from the top down while it adds up the width and height they need. Only then is the window
 * resized and are the buttons placed, as their positions depend on the final size. The radio
 * buttons are returned with the value each row stands for.
 */
#include "paperoutput/finishing/dialogs/TemplateWindow.h"

#include "paperoutput/finishing/display/FinishingIcon.h"

namespace {

constexpr ControlID kOK{kShellSignature, 1};
constexpr ControlID kCancel{kShellSignature, 2};
constexpr ControlID kHelp{kShellSignature, 3};
constexpr ControlID kFirstPicture{kShellSignature, 1000};
constexpr ControlID kFirstRadio{kShellSignature, 1001};

constexpr SInt32 kMargin = 20;
constexpr SInt32 kRowGap = 20;
constexpr SInt32 kButtonGap = 8;
constexpr SInt32 kGapAfterHelp = 40;
constexpr SInt32 kMarginBelowHelp = 18;

struct RowControls {
    ControlRef picture;
    ControlRef radio;
};

// Takes only the parent and the bounds from the row above. Text, ID and drawing handler come from
// FillRow, and the font has to be set here.
RowControls CreateRowBelow(const RowControls& above, SInt32 pitch)
{
    const auto create = [&](ControlKind kind, ControlRef model) {
        return CreateControl(GetSuperControl(model), kind, GetControlBounds(model).movedBy(0, pitch));
    };
    const RowControls row{create(ControlKind::UserPane, above.picture), create(ControlKind::RadioButton, above.radio)};
    SetControlFontStyle(row.radio, {.points = kSmallSystemFontPoints});
    return row;
}

void FillRow(ModalDialog& dialog, const RowControls& controls, const FinishingDialogRow& row)
{
    // The name is copied into the handler, which runs at each drawing and so must not depend on
    // `row`.
    dialog.handlers().install(controls.picture, {kEventControlDraw}, PictureHandler([name = row.picture] {
                                  return PictureLayers{kPlainSheetPicture, name};
                              }));
    // This replaces the first radio button's original ID as well, so from here on it is reached
    // through its ControlRef.
    SetControlID(controls.radio, {kShellSignature, row.radioID});
    SetControlText(controls.radio, Localized(dialog.bundle(), row.titleKey));

    const Rect picture = GetControlBounds(controls.picture);
    // Measured after the text is set, since the best size depends on it.
    const Rect best = GetBestControlRect(controls.radio);
    // Centres the button on its picture: with a top of 20, a height of 60 and a button 18 high,
    // its top is 20 + 30 - 9 = 41.
    SetControlBounds(controls.radio, best.movedTo(best.left, picture.top + picture.height() / 2 - best.height() / 2));
}

// Along the bottom of a window of that size, which becomes wider when they need the room.
void SizeWindowAndPlaceButtons(ModalDialog& dialog, SInt32 width, SInt32 height)
{
    const auto boundsOf = [&](ControlID id) { return GetControlBounds(dialog.control(id)); };
    const auto place = [&](ControlID id, SInt32 left, SInt32 bottom) {
        SetControlBounds(dialog.control(id), boundsOf(id).movedTo(left, bottom - boundsOf(id).height()));
        // Last in the tab order again, after the rows that were added.
        EmbedControl(dialog.control(id), GetRootControl(dialog.window()));
    };

    const Rect help = boundsOf(kHelp);
    // Room for Cancel, the gap, OK and the margin: two buttons 70 wide need 70 + 8 + 70 + 20 =
    // 168.
    const SInt32 fromCancelToEdge = boundsOf(kCancel).width() + kButtonGap + boundsOf(kOK).width() + kMargin;
    // If Cancel would overlap Help, the width is computed anew from Help's right edge. With that
    // edge at 45 and 168 for the buttons, a width of 200 leaves only 32, so it becomes 45 + 40 +
    // 168 = 253.
    if (width - fromCancelToEdge < help.right)
        width = help.right + kGapAfterHelp + fromCancelToEdge;

    SizeWindow(dialog.window(), width, height);
    place(kHelp, help.left, height - kMarginBelowHelp);
    place(kCancel, width - fromCancelToEdge, height - kMargin);
    // Reads Cancel's bounds again, so Cancel must already be in its new place.
    place(kOK, boundsOf(kCancel).right + kButtonGap, height - kMargin);
}

}  // namespace

RadioButtons CreateFinishingDialog(ModalDialog& dialog, const FinishingDialogSpec& spec)
{
    dialog.setTitle(spec.titleKey);
    if (spec.helpPage)
        dialog.setHelpPage(spec.helpPage);

    // Fetched by ID before FillRow changes the radio button's ID.
    RowControls controls{dialog.control(kFirstPicture), dialog.control(kFirstRadio)};
    const SInt32 pitch = GetControlBounds(controls.picture).height() + kRowGap;
    // The width grows from nothing to fit the widest row, whereas the height starts from the
    // window's own, which already includes the first row.
    SInt32 width = 0;
    SInt32 height = GetWindowBounds(dialog.window()).height();
    std::vector<RadioButtons::Button> buttons;
    for (const FinishingDialogRow& row : spec.rows) {
        // The first row uses the controls that the window came with. Each later one is copied from
        // the row before and adds one pitch to the height, so four rows add three.
        if (!buttons.empty()) {
            controls = CreateRowBelow(controls, pitch);
            height += pitch;
        }
        FillRow(dialog, controls, row);
        width = std::max(width, GetControlBounds(controls.radio).right + kMargin);
        buttons.push_back({controls.radio, row.value});
    }

    SizeWindowAndPlaceButtons(dialog, width, height);
    return RadioButtons(std::move(buttons));
}
