/*
 * Builds the pane from the interface file and keeps its controls in step with the context. A hit
 * first stores the new value in the context; then the whole pane is arranged again from there,
 * since one setting decides whether others are shown or enabled. Typed IDs go straight into the
 * default IDs without a new arrangement. After a read from the ticket, the same arrangement runs
 * once the ID fields are filled. Nothing here touches the ticket; Sync writes it.
 */
#include "accounting/AccountingPane.h"

#include "accounting/AccountKeyFilter.h"
#include "platform/foundation/Text.h"
#include "services/ui/InterfaceWindow.h"

namespace {

// These numbers must agree with the control IDs in the interface file, where each control is found
// by number and kAccountingSignature.
enum PaneControl : SInt32 {
    kView = 50,
    kSystemPopup = 101,
    kPicture = 102,
    kNoAccountingMessage = 103,
    kPromptRadio = 110,
    kMaskUserIDCheckbox = 111,
    kMaskAccountIDCheckbox = 112,
    kDefaultCodesRadio = 120,
    kUserIDLabel = 121,
    kUserIDField = 122,
    kAccountTypeLabel = 123,
    kAccountTypePopup = 124,
    kAccountIDLabel = 125,
    kAccountIDField = 126,
    kAuxiliaryCheckbox = 127,
};

// Device accounting comes only from a ticket.
constexpr _SettingMap AccountingMap[] = {{"None", kAccountingNone}, {"Accounting Enabled", kAccountingNetwork}};

void Set(const _AccountingContext& context, OSStatus (*state)(ControlRef, bool), std::initializer_list<PaneControl> ids,
         bool on)
{
    for (const PaneControl id : ids)
        state(context.control(id), on);
}

// Network accounting has no account type, so the account ID moves up into its place.
void PlaceAccountID(const _AccountingContext& context)
{
    constexpr SInt32 kGap = 8;
    // Starts from the bounds recorded when the pane was built, not the current ones. Repeated
    // calls therefore do not shift the controls further, and device accounting gets its own layout
    // back.
    Rect label = context.accountIDLabelBounds;
    Rect field = context.accountIDFieldBounds;
    if (context.system == kAccountingNetwork) {
        // If the account type label has its top at 200 and the ID label is 16 high, the ID label
        // ends at 216 and the field starts at 224.
        label = label.movedTo(label.left, GetControlBounds(context.control(kAccountTypeLabel)).top);
        field = field.movedTo(field.left, label.bottom + kGap);
    }
    SetControlBounds(context.control(kAccountIDLabel), label);
    SetControlBounds(context.control(kAccountIDField), field);
}

void ArrangeControls(_AccountingContext& context)
{
    const bool accounts = context.system != kAccountingNone;
    const bool onDevice = context.system == kAccountingDevice;
    const bool prompts = context.promptForEveryJob;
    // With prompting on, the account type is chosen in the prompt and the popup here is disabled,
    // so a type left from before is reset. This changes the context itself, which is why the
    // function matters even before there is a view.
    if (accounts && prompts)
        context.accountType = kDefaultGroupAccount;
    // Only the prompt of device accounting offers this choice, and so the way back from it.
    if (context.system == kAccountingNetwork)
        context.enterAtDevice = false;

    Set(context, SetControlVisible, {kNoAccountingMessage}, !accounts);
    Set(context, SetControlVisible,
        {kPromptRadio, kMaskUserIDCheckbox, kMaskAccountIDCheckbox, kDefaultCodesRadio, kUserIDLabel, kUserIDField,
         kAccountIDLabel, kAccountIDField},
        accounts);
    Set(context, SetControlVisible, {kAccountTypeLabel, kAccountTypePopup, kAuxiliaryCheckbox}, onDevice);
    PlaceAccountID(context);

    Set(context, SetControlEnabled, {kMaskUserIDCheckbox, kMaskAccountIDCheckbox}, prompts);
    Set(context, SetControlEnabled, {kUserIDLabel, kUserIDField, kAccountTypeLabel, kAccountTypePopup}, !prompts);
    // Device accounting with default codes and the default group account leaves the user ID open
    // and the account ID disabled; choosing the group account opens both. Network accounting
    // ignores the type here.
    Set(context, SetControlEnabled, {kAccountIDLabel, kAccountIDField},
        !prompts && !(onDevice && context.accountType == kDefaultGroupAccount));

    // The popup has no entry for device accounting and shows it as enabled. The context keeps
    // kAccountingDevice until the user picks from the popup, and from then on holds none or
    // network.
    SetPopupButtonToTicketValue(context.control(kSystemPopup), accounts ? kAccountingNetwork : kAccountingNone);
    SetPopupButtonToTicketValue(context.control(kAccountTypePopup), context.accountType);
    SetControlValue(context.control(kPromptRadio), prompts);
    SetControlValue(context.control(kDefaultCodesRadio), !prompts);
    SetControlValue(context.control(kMaskUserIDCheckbox), context.maskUserID);
    SetControlValue(context.control(kMaskAccountIDCheckbox), context.maskAccountID);
    SetControlValue(context.control(kAuxiliaryCheckbox), context.auxiliaryInterface);
    // The picture depends on the system but has no value of its own that would change, so it must
    // be told to draw again.
    InvalidateControl(context.control(kPicture));
}

OSStatus HandleHit(const Event& event, _AccountingContext& context)
{
    switch (const SInt32 id = GetControlID(event.control).id) {
    case kSystemPopup:
        context.system = GetPopupButtonTicketValue(event.control);
        break;
    case kPromptRadio:
    case kDefaultCodesRadio:
        context.promptForEveryJob = id == kPromptRadio;
        break;
    case kMaskUserIDCheckbox:
        context.maskUserID = GetControlValue(event.control);
        break;
    case kMaskAccountIDCheckbox:
        context.maskAccountID = GetControlValue(event.control);
        break;
    case kAccountTypePopup:
        context.accountType = GetPopupButtonTicketValue(event.control);
        break;
    case kAuxiliaryCheckbox:
        context.auxiliaryInterface = GetControlValue(event.control);
        break;
    }
    // Runs for every hit, because a single change can show, enable or reset other controls.
    ArrangeControls(context);
    // Lets the hit travel on to the window, where the handler that looks for Print is installed.
    return eventNotHandledErr;
}

// The default is always what the field holds.
void BindIDField(_AccountingContext& context, PaneControl field, std::string& id)
{
    ControlRef control = context.control(field);
    // The lambda keeps a reference to a string inside the context. The context also owns the
    // handler, so the string is there as long as the handler can run.
    context.handlers.afterTyping(control,
                                 [&id, control] { id = FirstBytes(GetControlText(control), kLongestDefaultID); });
    context.handlers.install(control, {kEventTextInputUnicodeForKeyEvent}, accountKeyFilter);
}

}  // namespace

OSStatus BuildAccountingPane(_AccountingContext& context)
{
    constexpr ControlID kViewID{kAccountingSignature, kView};
    // On failure the view stays null, and the next Open tries to build the pane again.
    if (const OSStatus status =
            LoadViewCentered(context.bundle, kAccountingInterfaceFile, "Window", kViewID, context.parentPane))
        return status;

    context.view = FindControlByID(context.parentPane, kViewID);
    // Must be recorded before the first ArrangeControls, which may move both controls.
    context.accountIDLabelBounds = GetControlBounds(context.control(kAccountIDLabel));
    context.accountIDFieldBounds = GetControlBounds(context.control(kAccountIDField));
    // The popups need their entries before ShowAccountingSettings can select one of them.
    PopulatePopupButtonFromMap(context.bundle, context.control(kSystemPopup), AccountingMap);
    PopulatePopupButtonFromMap(context.bundle, context.control(kAccountTypePopup), AccountingTypeMap);

    BindIDField(context, kUserIDField, context.defaultIDs.user);
    BindIDField(context, kAccountIDField, context.defaultIDs.account);
    context.handlers.install(context.view, {kEventControlHit}, HandleHit, context);
    // The picture is chosen at each draw, from the system that the context holds at that moment.
    context.handlers.install(
        context.control(kPicture), {kEventControlDraw}, PictureHandler([&] {
            return PictureLayers{context.system == kAccountingNone ? "Accounting-Off.gif" : "Accounting-On.gif"};
        }));
    ShowAccountingSettings(context);
    return noErr;
}

void ShowAccountingSettings(_AccountingContext& context)
{
    // ArrangeControls leaves the text of the ID fields alone, so a read from the ticket has to
    // fill them here.
    SetControlText(context.control(kUserIDField), context.defaultIDs.user);
    SetControlText(context.control(kAccountIDField), context.defaultIDs.account);
    ArrangeControls(context);
}
