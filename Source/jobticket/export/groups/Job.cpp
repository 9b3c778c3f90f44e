// What goes with the job and what becomes of it: notes, saving, background forms and accounting.
#include <cstdio>

#include "accounting/AccountingKeys.h"
#include "jobticket/export/groups/Groups.h"
#include "panels/jobnotes/JobNotesKeys.h"
#include "paperoutput/PaperOutputKeys.h"
#include "paperoutput/forms/BackgroundFormsOptions.h"
#include "platform/printing/PMTicket.h"
#include "services/settings/SettingMap.h"

namespace {

// Writes the operator and recipient notes, the hold or save disposition, the background forms and
// the accounting IDs. Each of the four public writers takes the whole job settings and can run
// without the others. Job type and forms are first gathered into a record and then written from
// it. FillJobType serves both, so that a job saved as a form is handled by the forms writer and
// not by the job type writer. Progress goes to standard error.
constexpr size_t kLongestFormName = 255;  // bytes
constexpr size_t kHoldTabs = 3;

constexpr char kSinglePageTIFF[] = "application/X-single-page-tiff";
// The first row is also the format used when the ticket gives none, so a new row must not go on
// top unless that default is to change.
constexpr KeywordRow kSaveFormats[] = {
    {kSinglePageTIFF, 1},
    {"application/X-multi-page-tiff", 2},
    {"application/pdf", 3},
    {"application/X-fast-reprint", 4},
    {"application/X-fast-reprint-and-dri", 5},
};

enum class Disposition { None, Hold, SaveOnly, PrintAndSave, SavedAsForm };

struct _JOBDATA {
    Disposition disposition;
    // Points at the text in kSaveFormats, so the record does not own it.
    const char* format;
    std::string name;
    std::string location;
};

struct _BGFORMSDATA {
    // An empty name means that the whole form-save part is left out; existingName does the same
    // for forms-col.
    std::optional<std::string> newName;
    std::optional<std::string> existingName;
    SInt32 cycleStart;
    SInt32 xShift;  // micrometres
    SInt32 yShift;
};

// A missing job type is read as kJobTypeNormal, which no case lists, and so ends as None like any
// unlisted type.
Disposition FillJobType(DictionaryView jobType)
{
    switch (jobType.integer(JobTypeKey::kJobType).value_or(kJobTypeNormal)) {
    case kJobTypeHold:
        return Disposition::Hold;
    case kJobTypeSaved:
        // An absent disposition does not compare equal to kSaveAndPrint, so a saved job without
        // one is only saved.
        return jobType.integer(JobTypeKey::kSaveDisposition) == kSaveAndPrint ? Disposition::PrintAndSave
                                                                              : Disposition::SaveOnly;
    case kJobTypeSaveAndPrint:
        return Disposition::PrintAndSave;
    case kJobTypeBackgroundForm:
        return Disposition::SavedAsForm;
    default:
        return Disposition::None;
    }
}

_JOBDATA FillJobTypeData(DictionaryView settings)
{
    using namespace JobTypeKey;
    const DictionaryView jobType = settings.dictionary(kJobTypeKey);
    // The flag must be present and true for the print job's own name to be used. Otherwise the
    // name typed for the saved job is taken, and a missing name becomes an empty string.
    const bool usesJobName = jobType.boolean(kUseJobName) == true;
    return {
        .disposition = FillJobType(jobType),
        .format = KeywordForValue(kSaveFormats, jobType.integer(kSavedJobFormat).value_or(kSaveFormats[0].value)),
        .name = (usesJobName ? settings.string(kPMJobNameKey) : jobType.string(kSavedJobName)).value_or(""),
        .location = jobType.string(kSavedJobLocation).value_or(kUsualSavedJobLocation),
    };
}

// None is stated in the ticket rather than left out.
void WriteSaveDisposition(const ZUmtWriteContext& out, const _JOBDATA& job)
{
    const auto members = out.collection("job-save-disposition");
    if (job.disposition == Disposition::None)
        return members.keyword("save-disposition", "none");

    // WriteZUmtJobTypes keeps Hold and SavedAsForm away, so only SaveOnly and PrintAndSave get
    // this far. Any other value would come out as print-save.
    members.keyword("save-disposition", job.disposition == Disposition::SaveOnly ? "save-only" : "print-save");
    // Each object is made from the one before it, and locals are destroyed in reverse order: the
    // value, then the set, then the collection. Keep the declarations in this order.
    const auto copies = members.set("save-info");
    const auto copy = copies.collection("value");
    copy.element("save-location", "uri", job.location);
    copy.name("save-name", job.name);
    copy.keyword("save-document-format", job.format, "mimeMediaType");
}

// A job saved as a form writes nothing here, because its saving is described by form-save in
// WriteZUmtBackgroundForms.
void WriteZUmtJobTypes(const ZUmtWriteContext& out, const _JOBDATA& job)
{
    if (job.disposition == Disposition::Hold)
        out.at(kHoldTabs).keyword("job-hold-until", "indefinite");
    else if (job.disposition != Disposition::SavedAsForm)
        WriteSaveDisposition(out, job);
}

// Gives the shift in micrometres. A full precision shift is returned as stored; any other is
// multiplied by the size of its unit and rounded.
SInt32 FillBGFormsOffset(DictionaryView options, const char* key)
{
    using namespace BackgroundFormsKey;
    const SInt32 shift = options.integer(key).value_or(0);
    if (options.boolean(kFullPrecision) == true)
        return shift;
    // An absent kInches also compares unequal to 0, so it counts as inches. Only a stored 0
    // selects the other unit.
    return RoundToInteger(static_cast<double>(shift) * MicrometersPerFormShiftUnit(options.integer(kInches) != 0));
}

std::optional<std::string> FillBGFormsNewName(DictionaryView options, DictionaryView settings)
{
    using namespace BackgroundFormsKey;
    // The options stay in the ticket when the user goes back to another job type, and that job must be printed.
    if (FillJobType(settings.dictionary(kJobTypeKey)) != Disposition::SavedAsForm)
        return std::nullopt;
    // Only a stored 1 takes the print job's name; 0, an absent value or another number takes the
    // name entered for the form.
    return options.integer(kUseDocumentName) == 1 ? settings.string(kPMJobNameKey) : options.string(kNewFormString);
}

// Both names are cut to the same byte limit. A missing cycle or shift becomes 0, which is still
// written if there is an existing form to merge.
_BGFORMSDATA FillBGFormsData(DictionaryView options, DictionaryView settings)
{
    using namespace BackgroundFormsKey;
    return {
        .newName = CutName(FillBGFormsNewName(options, settings), kLongestFormName),
        .existingName = CutName(options.string(kMergeWithString), kLongestFormName),
        .cycleStart = options.integer(kCyclePages).value_or(0),
        .xShift = FillBGFormsOffset(options, kX1),
        .yShift = FillBGFormsOffset(options, kY1),
    };
}

// The two parts are independent: a job may be saved as a new form, merge an existing one, do both
// or do neither.
void WriteZUmtBackgroundForms(const ZUmtWriteContext& out, const _BGFORMSDATA& forms)
{
    if (forms.newName) {
        const auto save = out.collection("form-save");
        save.keyword("form-save-disposition", "save-only");
        const auto copies = save.set("form-save-info");
        const auto copy = copies.collection("value");
        copy.element("form-save-location", "uri", "file:///form-repository/");
        copy.name("form-save-name", forms.newName);
        copy.keyword("form-save-format", kSinglePageTIFF, "mimeMediaType");
    }
    if (forms.existingName) {
        const auto members = out.set("forms-col");
        const auto form = members.collection("value");
        form.name("form-name", forms.existingName);
        form.integer("form-cycle-start", forms.cycleStart);
        form.integer("forms-x-image-shift", forms.xShift);
        form.integer("forms-y-image-shift", forms.yShift);
    }
}

}  // namespace

// The strings are passed on as optionals, so a missing note stays apart from an empty one.
void WriteZUMTJobNotes(const ZUmtWriteContext& out, DictionaryView settings)
{
    out.text("job-message-to-operator", settings.string(kJobNotesMessageKey));
    out.name("job-recipient-name", settings.string(kJobNotesRecipientKey));
    out.text("job-sheet-message", settings.string(kJobNotesSheetMessageKey));
    out.text("job-accounting-data", settings.string(kJobNotesAdditionalInfoKey));
}

void WriteZUMTJobType(const ZUmtWriteContext& out, DictionaryView settings)
{
    WriteZUmtJobTypes(out, FillJobTypeData(settings));
}

void WriteZUMTBackgroundForms(const ZUmtWriteContext& out, DictionaryView settings)
{
    std::fputs("DEBUG: ******* WriteZUMTBackgroundForms\n", stderr);
    std::fputs("DEBUG: ******* WriteZUMTBackgroundForms: valid ticket\n", stderr);
    const DictionaryView options = settings.dictionary(kBackgroundFormsOptionsKey);
    if (options)
        std::fputs("DEBUG: ******* WriteZUMTBackgroundForms: valid bg options ticket\n", stderr);
    // A logged 0 can also mean that the dictionary has no job type.
    if (const DictionaryView jobType = settings.dictionary(kJobTypeKey))
        std::fprintf(stderr, "DEBUG: ******** jobType = %d\n", jobType.integer(JobTypeKey::kJobType).value_or(0));
    // Runs even without an options dictionary; the names are then absent unless the settings
    // supply one, and the settings are needed for the job type and job name.
    WriteZUmtBackgroundForms(out, FillBGFormsData(options, settings));
}

// The IDs are secrets: they go into the document and never to standard error.
void WriteZUMTAccounting(const ZUmtWriteContext& out, DictionaryView settings)
{
    std::fputs("DEBUG: Ticket is valid\n", stderr);
    const auto system = settings.integer(kAccountingSystemKey);
    if (!system) {
        std::fputs("DEBUG: No accounting ticket present\n", stderr);
        return;
    }
    std::fprintf(stderr, "DEBUG: Found accounting key: %d\n", *system);
    // Other accounting systems write no IDs.
    if (*system != kAccountingNetwork)
        return;
    std::fputs("DEBUG: Accounting is enabled\n", stderr);
    // With network accounting a missing ID is passed as an empty string, not as an absent value.
    out.name("job-accounting-user-id", settings.string(kAccountingUserIDKey).value_or(""));
    out.name("job-account-id", settings.string(kAccountingAccountIDKey).value_or(""));
}
