/*
 * Decides at Print whether the job may go on. With prompting or an auxiliary interface, a modal
 * dialog asks for the IDs; otherwise the stored defaults only have to be filled in. While the
 * dialog runs, hits and typing lead back to one function that works out from the context and the
 * fields what is enabled and whether OK is available. Radio buttons and popup store their choice
 * at once, whereas the IDs are read from the fields only after OK.
 */
#include "accounting/AccountingPrompt.h"

#include "accounting/AccountKeyFilter.h"
#include "platform/foundation/Text.h"
#include "platform/toolbox/Alerts.h"
#include "services/ui/ModalDialog.h"

namespace {

constexpr ControlID kUserIDLabel{kAccountingSignature, 500};
constexpr ControlID kUserIDField{kAccountingSignature, 501};
constexpr ControlID kAccountIDLabel{kAccountingSignature, 502};
constexpr ControlID kAccountIDField{kAccountingSignature, 503};
constexpr ControlID kAccountTypeLabel{kAccountingSignature, 504};
constexpr ControlID kAccountTypePopup{kAccountingSignature, 505};
constexpr ControlID kEnterAtDeviceRadio{kAccountingSignature, 600};
constexpr ControlID kEnterAtDeviceNote{kAccountingSignature, 601};
constexpr ControlID kEnterNowRadio{kAccountingSignature, 602};
// The plain fields move to these numbers when password fields take over theirs.
constexpr ControlID kReplacedUserIDField{kAccountingSignature, 9998};
constexpr ControlID kReplacedAccountIDField{kAccountingSignature, 9999};

// In bytes.
size_t LongestID(const _AccountingContext& context)
{
    // The cut is made after OK, not during typing: of a 20-byte ID, device accounting keeps the
    // first 12 bytes and network accounting all 20.
    return context.system == kAccountingDevice ? 12 : 64;
}

const char* PromptWindowName(const _AccountingContext& context)
{
    if (context.system == kAccountingDevice)
        return context.auxiliaryInterface ? "FDI Tallix" : "Tallix";
    return context.auxiliaryInterface ? "FDI" : "Accounting";
}

// A password field takes over the ID and the place of the plain one, which has a pane of its own for that.
void Mask(ModalDialog& dialog, ControlID field, ControlID replacedID)
{
    ControlRef plain = dialog.control(field);
    // The plain field gives up its ID before the new one receives it, so the ID never names two
    // controls. From then on, a lookup by that ID finds the password field.
    SetControlID(plain, replacedID);
    SetControlVisible(plain, false);
    SetControlID(CreateControl(GetSuperControl(plain), ControlKind::PasswordText, GetControlBounds(plain)), field);
}

void setAccountingPromptControls(ModalDialog& dialog, const _AccountingContext& context)
{
    // An enterAtDevice setting counts only together with the auxiliary interface; without that,
    // the user always enters the IDs now.
    const bool entersNow = !context.leavesIDsToDevice();
    const bool needsAccountID = context.needsAccountID();
    dialog.setValue(kEnterAtDeviceRadio, !entersNow);
    dialog.setValue(kEnterNowRadio, entersNow);
    dialog.setEnabled({kEnterAtDeviceNote}, !entersNow);
    dialog.setEnabled({kUserIDLabel, kUserIDField, kAccountTypeLabel, kAccountTypePopup}, entersNow);
    dialog.setEnabled({kAccountIDLabel, kAccountIDField}, entersNow && needsAccountID);

    const auto isFilled = [&](ControlID field) { return !GetControlText(dialog.control(field)).empty(); };
    // With a user ID and no account ID, OK is available for device accounting with the default
    // group account, but not for network accounting. IDs left to the device need nothing filled
    // in.
    dialog.enableOK(!entersNow || (isFilled(kUserIDField) && (!needsAccountID || isFilled(kAccountIDField))));
}

void SetUpIDField(ModalDialog& dialog, const _AccountingContext& context, ControlID id, const std::string& text)
{
    ControlRef field = dialog.control(id);
    SetControlText(field, text);
    // The handlers refer to the dialog and the context, which both outlast the modal run in
    // PromptForIDs.
    dialog.handlers().afterTyping(field, [&] { setAccountingPromptControls(dialog, context); });
    dialog.handlers().install(field, {kEventTextInputUnicodeForKeyEvent}, accountKeyFilter);
}

void SetUpPrompt(ModalDialog& dialog, _AccountingContext& context)
{
    // Masking comes before the fields are set up, because text and handlers must go to the
    // password field and not to the hidden plain one.
    if (context.maskUserID)
        Mask(dialog, kUserIDField, kReplacedUserIDField);
    if (context.maskAccountID)
        Mask(dialog, kAccountIDField, kReplacedAccountIDField);
    SetUpIDField(dialog, context, kUserIDField, context.defaultIDs.user);
    SetUpIDField(dialog, context, kAccountIDField, context.defaultIDs.account);

    ControlRef types = dialog.control(kAccountTypePopup);
    PopulatePopupButtonFromMap(context.bundle, types, AccountingTypeMap);
    SetPopupButtonToTicketValue(types, context.accountType);

    // The popup is captured by value, since this local variable is gone by the time the handler
    // runs.
    dialog.onHit(kAccountTypePopup, [&context, types] { context.accountType = GetPopupButtonTicketValue(types); });
    dialog.onHit(kEnterAtDeviceRadio, [&] { context.enterAtDevice = true; });
    dialog.onHit(kEnterNowRadio, [&] { context.enterAtDevice = false; });
    dialog.onCommand(kCommandDialogHelp, [&] { DisplayAccountingHelp(context); });
    dialog.handlers().observe(dialog.window(), {kEventControlHit},
                              [&] { setAccountingPromptControls(dialog, context); });
    // No hit has happened yet, so the first state has to be set by hand.
    setAccountingPromptControls(dialog, context);
}

OSStatus PromptForIDs(_AccountingContext& context)
{
    ModalDialog dialog(context.bundle, kAccountingInterfaceFile, PromptWindowName(context));
    if (!dialog)
        return dialog.status();

    SetUpPrompt(dialog, context);
    // Returning before the fields are read leaves the IDs of the last prompt in place, and the
    // error keeps the job from printing.
    if (dialog.run() != kDialogOK) {
        CFUserNotificationDisplayNotice(AlertLevel::Stop, Localized(context.bundle, "Cancel Alert"), {});
        return kAccountingCancelledErr;
    }

    const auto entered = [&](ControlID field) {
        return std::string(FirstBytes(GetControlText(dialog.control(field)), LongestID(context)));
    };
    // When the IDs are to be entered at the printer, the job itself carries no accounting. The
    // next WriteAccountingTicket puts this kAccountingNone into the ticket.
    if (context.leavesIDsToDevice())
        context.system = kAccountingNone;
    else
        context.enteredIDs = {entered(kUserIDField), entered(kAccountIDField)};
    // Not an error: the event counts as unhandled, so the dialog's own Print step still follows.
    return eventNotHandledErr;
}

OSStatus CheckDefaultIDs(const _AccountingContext& context)
{
    const AccountingIDs& ids = context.defaultIDs;
    if (!ids.user.empty() && (!context.needsAccountID() || !ids.account.empty()))
        return eventNotHandledErr;

    ModalDialog alert(context.bundle, kAccountingInterfaceFile, "Alert");
    if (alert)
        alert.run();
    // Any status here differs from eventNotHandledErr once the alert was shown, so the job stops
    // until the pane's default IDs are filled in.
    return alert.status();
}

}  // namespace

OSStatus RunModalAccountingDialog(_AccountingContext& context)
{
    // An auxiliary interface brings up the prompt even with prompting off, since the user must
    // still choose where to enter the IDs.
    return context.prompts() ? PromptForIDs(context) : CheckDefaultIDs(context);
}
