// The Job Notes panel: the names of the job, its sender and its recipient, and the messages for the print room.
#include "panels/jobnotes/JobNotesKeys.h"
#include "panels/jobnotes/JobNotesPreferences.h"
#include "platform/system/Machine.h"
#include "services/plugin/Panel.h"
#include "services/ui/ComboBox.h"
#include "services/ui/InputLimiter.h"
#include "services/ui/InterfaceWindow.h"

namespace {

constexpr ControlID kContentPane{kShellSignature, 2000};
constexpr ControlID kJobNameCombo{kShellSignature, 2001};
constexpr ControlID kSenderCombo{kShellSignature, 2002};
constexpr ControlID kRecipientCombo{kShellSignature, 2003};
constexpr ControlID kSheetMessageField{kShellSignature, 2004};
constexpr ControlID kMessageField{kShellSignature, 2005};
constexpr ControlID kPreferencesButton{kShellSignature, 2006};
constexpr ControlID kAdditionalInfoField{kShellSignature, 2010};

constexpr _SettingMap LoginNameMap[] = {{"UseLoginName", 'JnUL'}};

// A name is typed, or left to the one preset of its box.
struct Name {
    const char* key;
    const char* usesPresetKey;
    bool JobNotesPreferencesOptions::*preference;
    ControlID boxID;
    SettingMap presets;
    const char* historyKey;

    std::string text = {};
    bool usesPreset = true;
    std::optional<HistoryComboBox> box = {};  // from the first Open on
};

struct Message {
    const char* key;
    ControlID field;
    SInt32 maximumLength;

    std::string text = {};
};

struct JobNotesContext : PanelContext {
    using Preferences = JobNotesPreferencesOptions;

    ~JobNotesContext()
    {
        for (Name& name : names) {
            if (name.box)
                name.box->saveHistory();
        }
    }

    Preferences preferences = RetrieveJobNotesPreferences();
    Name names[3] = {
        {kJobNotesJobNameKey, kJobNotesUseJobNameKey, &Preferences::useDocumentNameAsJobName, kJobNameCombo, JobNameMap,
         "jobNotesJobName"},
        {kJobNotesSenderNameKey, kJobNotesSenderUseLoginNameKey, &Preferences::useLoginNameAsSenderName, kSenderCombo,
         LoginNameMap, "jobNotesSenderName"},
        {kJobNotesRecipientKey, kJobNotesRecipientUseLoginNameKey, &Preferences::useLoginNameAsRecipientName,
         kRecipientCombo, LoginNameMap, "jobNotesRecipientName"},
    };
    Message messages[3] = {
        {kJobNotesSheetMessageKey, kSheetMessageField, 1000},
        {kJobNotesMessageKey, kMessageField, 1000},
        {kJobNotesAdditionalInfoKey, kAdditionalInfoField, 255},
    };
};

bool HasControls(const JobNotesContext& context)
{
    return context.control(kContentPane);
}

void UpdateJobNotesEditFields(const JobNotesContext& context)
{
    for (const Name& name : context.names)
        name.box->setValue(name.usesPreset ? Value(name.presets.front().ticketValue) : Value(name.text));
    for (const Message& message : context.messages)
        SetControlText(context.control(message.field), message.text);
    SetKeyboardFocus(context.control(kJobNameCombo));
}

void UpdateJobNotesContext(JobNotesContext& context)
{
    // An empty box stands for its preset, unless the user has turned that preset's preference off: there a box starts
    // empty, and empty it is no name.
    for (Name& name : context.names) {
        const std::string typed = name.box->preset() ? "" : name.box->text().value_or("");
        name.usesPreset = name.box->preset() || (typed.empty() && context.preferences.*name.preference);
        if (!name.usesPreset)
            name.text = typed;
    }
    for (Message& message : context.messages)
        message.text = GetControlText(context.control(message.field));
}

OSStatus Build(JobNotesContext& context)
{
    const OSStatus status =
        LoadViewCentered(context.bundle, "JobNotes", "JobNotesEnhanced", kContentPane, context.pane);
    if (status != noErr)
        return status;

    for (Name& name : context.names) {
        name.box.emplace(
            context.control(name.boxID),
            _OComboBoxOptions{.bundle = context.bundle, .presets = name.presets, .historyKey = name.historyKey});
    }
    // Return is a line break like any other character there, and so counts against the limit.
    for (const Message& message : context.messages)
        LimitInputLengthAndCharacters(context.control(message.field), 0, message.maximumLength);

    context.handlers.onHit(context.control(kPreferencesButton), [&] {
        SInt16 item;
        RunModalJobNotesPreferencesDialog(context.bundle, &context.preferences, &item);
    });
    UpdateJobNotesEditFields(context);
    return noErr;
}

OSStatus ReadTicket(JobNotesContext& context, const Ticket& ticket)
{
    for (Name& name : context.names) {
        name.usesPreset = ticket.boolean(name.usesPresetKey).value_or(context.preferences.*name.preference);
        name.text = name.usesPreset ? "" : ticket.string(name.key).value_or("");
    }
    for (Message& message : context.messages)
        message.text = ticket.string(message.key).value_or("");
    if (HasControls(context))
        UpdateJobNotesEditFields(context);
    return noErr;
}

OSStatus WriteTicket(JobNotesContext& context, const Ticket& ticket)
{
    if (HasControls(context))
        UpdateJobNotesContext(context);

    for (const Message& message : context.messages)
        ticket.setOrRemove(message.key, message.text.empty() ? std::nullopt : std::optional(message.text));

    const auto consoleUser = SCDynamicStoreCopyConsoleUser();
    for (const Name& name : context.names) {
        ticket.set(name.usesPresetKey, name.usesPreset);
        if (const auto text = name.usesPreset ? consoleUser : name.text)
            ticket.set(name.key, *text);
    }
    return noErr;
}

constexpr PanelDefinition<JobNotesContext> kPanel{
    .titleKey = "JobNotes", .readTicket = ReadTicket, .writeTicket = WriteTicket, .build = Build};

}  // namespace

BUNDLE_EXPORT OSStatus GetJobNotesPanelInterface(PanelInterface** out)
{
    return GetPanelInterface<JobNotesContext, kPanel>(out);
}
