// The background form that the job is merged with.
#include "panels/booklet/BookletWatermarkContext.h"
#include "paperoutput/forms/BackgroundFormDialogs.h"
#include "platform/foundation/Text.h"
#include "platform/toolbox/Menus.h"
#include "services/settings/SettingMap.h"

namespace {

using Context = _BookletWatermarkContext;

constexpr ControlID kFormsPopup{kPDESignature, 6010};

constexpr FourCharCode kCommandNoForm = 'BfCn';
constexpr FourCharCode kCommandExistingForm = 'BfCe';
constexpr FourCharCode kCommandFormSetup = 'BfCs';

// The names of forms stand in an unbroken run right after this item, which FindOrInsertForm relies
// on.
constexpr MenuItemIndex kNoFormItem = 1;

constexpr _SettingMap BookletWatermarkBackgroundFormsMap[] = {
    {"None", 1, kCommandNoForm}, {kMenuSeparatorText, 2}, {"Setup...", 3, kCommandFormSetup}};

bool Merges(const BackgroundFormsOptions& options)
{
    return options.useExistingForm() == kMergeWithExistingForm;
}

// A name that came with the ticket need not be in the history.
MenuItemIndex FindOrInsertForm(MenuRef menu, const std::string& name)
{
    // Walks the run of names from item 2 and stops at the first item with another command, such as
    // the separator.
    MenuItemIndex item = kNoFormItem + 1;
    for (; GetMenuItem(menu, item).command == kCommandExistingForm; ++item) {
        if (CompareIgnoringCase(GetMenuItem(menu, item).text, name) == 0)
            return item;
    }
    // The new item goes in after item - 1 and so lands at item itself. With None and two names in
    // the menu, the loop ends at 4, the name is inserted after 3, and 4 is returned.
    InsertMenuItem(menu, item - 1, {.text = name, .command = kCommandExistingForm, .isLiteral = true});
    return item;
}

void ShowForm(const Context& context)
{
    // There is no popup until the pane is built. BuildFormsSection calls this again, so options
    // read from a ticket before that still reach the menu.
    ControlRef popup = context.control(kFormsPopup);
    if (!popup)
        return;
    PopulatePopupButtonFromMapAndHistory(context.bundle, popup, BookletWatermarkBackgroundFormsMap, kJobContextJob,
                                         kExistingFormsHistory, kNoFormItem, kCommandExistingForm);
    if (const auto& name = context.formsOptions.mergeWithString(); name && Merges(context.formsOptions))
        SetControlValue(popup, FindOrInsertForm(GetControlMenu(popup), *name));
}

OSStatus FormsMenuEventHandler(const Event& event, Context& context)
{
    BackgroundFormsOptions& options = context.formsOptions;
    // The dialog works on the panel's own options, so the menu is rebuilt from them afterwards and
    // the event ends here.
    if (event.command.commandID == kCommandFormSetup) {
        RunModalBackgroundFormSetup(context.bundle, &options, nullptr);
        ShowForm(context);
        return noErr;
    }

    const bool merges = event.command.commandID == kCommandExistingForm;
    options.setUseExistingForm(merges ? kMergeWithExistingForm : kSaveAsNewForm);
    options.setMergeWithString(merges ? std::optional(GetMenuItem(event.command.menu, event.command.menuItem).text)
                                      : std::nullopt);
    // Reported as not handled so that the event goes on to the popup's standard handling.
    return eventNotHandledErr;
}

}  // namespace

void BuildFormsSection(Context& context)
{
    context.handlers.install(context.control(kFormsPopup), {kEventCommandProcess}, FormsMenuEventHandler, context);
    ShowForm(context);
}

void ReadFormsKeys(Context& context, const Ticket& ticket)
{
    const DictionaryView stored = ticket.dictionary(kBackgroundFormsOptionsKey);
    // A ticket without the key is read as an empty dictionary, so fromTicket runs in either case.
    context.formsOptions.fromTicket(stored ? stored : Dictionary());
    ShowForm(context);
}

void WriteFormsKeys(Context& context, const Ticket& ticket)
{
    BackgroundFormsOptions& options = context.formsOptions;
    const DictionaryView stored = ticket.dictionary(kBackgroundFormsOptionsKey);
    // If neither the panel nor the ticket merges with a form, whatever else the dictionary holds
    // stays untouched.
    if (!Merges(options) && stored.integer(BackgroundFormsKey::kUseExistingForm) != kMergeWithExistingForm)
        return;

    // The same dictionary carries the name under which Paper/Output has the job saved as a form. Without a job type,
    // which Paper/Output writes only after this panel when it is the one on screen, the job is a normal one.
    const bool becomesForm =
        ticket.dictionary(kJobTypeKey).integer(JobTypeKey::kJobType).value_or(kJobTypeNormal) == kJobTypeBackgroundForm;
    // A job that becomes a form keeps the naming already in the ticket, and goes by the document
    // name if nothing is stored. For other jobs both naming values are cleared.
    options.setUseDocumentName(becomesForm && stored.integer(BackgroundFormsKey::kUseDocumentName).value_or(1));
    options.setNewFormString(becomesForm ? stored.string(BackgroundFormsKey::kNewFormString) : std::nullopt);
    // Going from a form back to None in a normal job ends in the removal. If the job itself
    // becomes a form, the dictionary is written again, now without the merge.
    if (Merges(options) || becomesForm)
        ticket.set(kBackgroundFormsOptionsKey, options.asTicket());
    else
        ticket.remove(kBackgroundFormsOptionsKey);
}
