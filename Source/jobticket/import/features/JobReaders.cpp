// Job types, names, trays, background forms, imaging, pages and accounting.
#include "accounting/AccountingKeys.h"
#include "jobticket/JobTicketKeys.h"
#include "jobticket/Settings.h"
#include "jobticket/import/features/Readers.h"
#include "panels/advanced/AdvancedKeys.h"
#include "panels/jobnotes/JobNotesKeys.h"
#include "paperoutput/OutputDestination.h"
#include "paperoutput/forms/BackgroundFormsOptions.h"
#include "platform/foundation/Format.h"

namespace {

// A name counts only while the flag that stands for a preset is off.
void ReadNameInPlaceOf(const char* flagKey, const Feature& feature, const _ZUMTImportFeatureContext& context,
                       Dictionary& values)
{
    if (ZUMTImportFeatureOneToOne(feature, context, values))
        values.set(flagKey, false);
}

// A panel rounds shifts to its own steps, which are those of inches unless the dictionary says otherwise. Shifts that
// were entered in millimetres would move.
bool NeedsMillimeters(DictionaryView shifts, std::initializer_list<const char*> keys, double inchStep,
                      double millimeterStep)
{
    const auto fit = [&](double step) {
        return std::ranges::all_of(keys, [&](const char* key) {
            const SInt32 shift = shifts.integer(key).value_or(0);
            return RoundToInteger(RoundToInteger(shift / step) * step) == shift;
        });
    };
    return !fit(inchStep) && fit(millimeterStep);
}

// Nothing unless the element is a number and holds nothing else.
std::optional<SInt32> NumberAt(const _ZUMTImportFeatureContext& context, const std::string& path)
{
    const ZUMTNode node = ZUMTImportGetNode(context.group, path);
    if (ZUMTImportGetNodeSyntax(node) != SyntaxCategory::Number)
        return std::nullopt;
    return ParseInteger(ZUMTImportGetNodeText(node).value_or(""));
}

// Takes the first model whose three components are all there.
bool ReadMixture(const ZUMTHighlightColorRole& role, const _ZUMTImportFeatureContext& context, Dictionary& colors)
{
    const std::string prefix = role.componentKeyPrefix;
    for (const ZUMTColorModel& model : kZUMTColorModels) {
        const std::string path = Format(".%s.%s.", role.mixtureTag, model.tag);
        std::array<std::optional<SInt32>, 3> components;
        std::ranges::transform(model.components, components.begin(),
                               [&](const auto& component) { return NumberAt(context, path + component.tag); });
        if (!std::ranges::all_of(components, [](const auto& component) { return component.has_value(); }))
            continue;
        colors.set(prefix + "RGB", model.isRGB);
        for (size_t each = 0; each < components.size(); ++each)
            colors.set(prefix + model.components[each].letter, *components[each]);
        return true;
    }
    return false;
}

std::optional<SInt32> NumberedColor(const ZUMTHighlightColorRole& role, const _ZUMTImportFeatureContext& context)
{
    const ZUMTNode node = ZUMTImportGetNode(context.group, std::string(".") + role.numberTag);
    const std::string_view name = ZUMTImportGetNodeText(node).value_or("");
    if (ZUMTImportGetNodeSyntax(node) != SyntaxCategory::Name || !name.starts_with(kZUMTNumberedColorPrefix))
        return std::nullopt;
    return ParseInteger(name.substr(std::string_view(kZUMTNumberedColorPrefix).size()));
}

// A mixed colour comes with its components and a numbered one with its number. Where the file lacks them, the printer
// chooses.
void ReadHighlightColor(const ZUMTHighlightColorRole& role, const Feature& feature,
                        const _ZUMTImportFeatureContext& context, Dictionary& colors)
{
    ZUMTImportFeatureOneToOne(feature, context, colors);
    if (const auto number = NumberedColor(role, context)) {
        colors.set(role.key, kHighlightNumbered);
        colors.set(role.numberKey, *number);
    } else if (colors.integer(role.key) == kHighlightMixed && !ReadMixture(role, context, colors)) {
        colors.set(role.key, kUnset);
    }
}

// As the ID fields would take it: no key types a separator of the printer's records, nor a control character.
bool IsAccountID(std::string_view id)
{
    const auto isControl = [](unsigned char each) { return each < 0x20 || each == 0x7f; };
    return id.find_first_of(kAccountIDSeparators) == id.npos && std::ranges::none_of(id, isControl);
}

}  // namespace

void ReadPrintingColor(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& colors)
{
    ReadHighlightColor(kZUMTColorant, feature, context, colors);
}

void ReadMappingColor(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& colors)
{
    ReadHighlightColor(kZUMTMapColor, feature, context, colors);
}

// The panel knows saving and printing only as a kind of saved job.
void ReadJobType(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& jobType)
{
    ZUMTImportFeatureOneToOne(feature, context, jobType);
    if (jobType.integer(JobTypeKey::kJobType) == kJobTypeSaveAndPrint) {
        jobType.set(JobTypeKey::kJobType, kJobTypeSaved);
        jobType.set(JobTypeKey::kSaveDisposition, kSaveAndPrint);
    }
}

// The export puts a held job's element beside the others, not inside the save disposition.
void ReadHoldJob(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& jobType)
{
    if (!ZUMTImportFeatureOneToOne(feature, context, jobType))
        ZUMTImportFeatureOneToOne(feature, context, jobType, ".job-save-disposition.job-hold-until");
}

void ReadSaveJobName(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& jobType)
{
    ReadNameInPlaceOf(JobTypeKey::kUseJobName, feature, context, jobType);
}

void ReadJobName(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    ReadNameInPlaceOf(kJobNotesUseJobNameKey, feature, context, values);
}

void ReadSenderName(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    ReadNameInPlaceOf(kJobNotesSenderUseLoginNameKey, feature, context, values);
}

void ReadRecipientName(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    ReadNameInPlaceOf(kJobNotesRecipientUseLoginNameKey, feature, context, values);
}

void ReadNewFormName(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& forms)
{
    if (!ZUMTImportFeatureOneToOne(feature, context, forms))
        return;
    forms.set(BackgroundFormsKey::kUseDocumentName, 0);
    GroupDictionary(context, FeatureGroup::JobType).set(JobTypeKey::kJobType, kJobTypeBackgroundForm);
}

void ReadMergeFormName(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& forms)
{
    ZUMTImportFeatureOneToOne(feature, context, forms);
    forms.set(BackgroundFormsKey::kUseExistingForm, kMergeWithExistingForm);
}

// The dialog shows the cycle through a setting of its own.
void ReadFormCycle(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& forms)
{
    constexpr CodeRow kApplications[] = {{kCycleOnce, kApplyOnce}, {kCycleThroughoutJob, kApplyThroughoutJob}};
    ZUMTImportFeatureOneToOne(feature, context, forms);
    if (const auto cycle = forms.integer(BackgroundFormsKey::kCyclePages))
        forms.set(BackgroundFormsKey::kApplyPagesFrom, Translate(kApplications, cycle).value_or(kApplyOnceThenRepeat));
}

void ReadFormShift(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& forms)
{
    using namespace BackgroundFormsKey;
    if (!ZUMTImportFeatureOneToOne(feature, context, forms))
        return;
    forms.set(kFullPrecision, true);
    forms.set(kInches, SInt32{!NeedsMillimeters(forms, {kX1, kY1}, MicrometersPerFormShiftUnit(true),
                                                MicrometersPerFormShiftUnit(false))});
}

void ReadImageShift(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& shift)
{
    using namespace ImageShiftKey;
    if (!ZUMTImportFeatureOneToOne(feature, context, shift))
        return;
    shift.set(kFullPrecision, true);
    shift.set(kOption, kShiftIndependent);
    shift.set(kInches,
              SInt32{!NeedsMillimeters(shift, {kX1, kY1, kX2, kY2}, kImageShiftInchStep, kImageShiftMillimeterStep)});
}

void ReadResolution(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    const auto dots = [&](std::string_view path) {
        return ZUMTImportGetNodeInteger(ZUMTImportGetNode(context.group, path));
    };
    const auto crossFeed = dots(".printer-resolution.cross-feed");
    const auto feedDirection = dots(".printer-resolution.feed-direction");

    SInt32 code = kUnset;
    for (const ZUMTResolution& each : kZUMTResolutions) {
        if (each.crossFeed == crossFeed && each.feedDirection == feedDirection &&
            feature.syntax.hasKeyword(Format("%dx%d", each.crossFeed, each.feedDirection)))
            code = each.code;
    }
    values.set(kResolutionKey, code);
}

// A job that does not mention it leaves the ticket as it was: "none" in a file is an answer of its own.
void ReadTonerSaver(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    if (const ZUMTNode node = ZUMTImportGetNode(context.group, feature.row.element.path))
        values.set(kTonerSaverKey, ZUMTImportGetNodeText(node) == "standard");
}

void ReadOutputProfile(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& color)
{
    if (!ZUMTImportFeatureOneToOne(feature, context, color))
        ZUMTImportFeatureOneToOne(feature, context, color, ".color-destination-profile-back");
}

void ReadOutputDestination(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    ZUMTImportFeatureOneToOne(feature, context, values);
    if (const auto destination = values.integer(kOutputDestinationKey))
        values.set(kOutputDestinationKey, OutputDestinationOfFirstDevice(*destination));
}

// A file without a range prints every page.
void ReadPagesToPrint(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    const auto bound = [&](const char* tag) -> std::optional<SInt32> {
        const std::string path = Format("%s.%s", feature.row.element.path, tag);
        const auto value = feature.syntax.valueOf(ZUMTImportGetNode(context.group, path));
        return value && value->category == SyntaxCategory::Number ? std::optional(value->number) : std::nullopt;
    };
    const auto from = bound("lower-bound");
    const auto to = bound("upper-bound");
    values.set(kPagesToPrintSelectedKey, SInt32{from && to});
    if (from && to) {
        values.set(kPagesToPrintFromKey, *from);
        values.set(kPagesToPrintToKey, *to);
    }
}

// The export names the IDs only for network accounting, and names both, even when they are empty. A file without them
// leaves accounting as it was.
void ReadAccounting(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& values)
{
    const ZUMTNode user = ZUMTImportGetNode(context.group, ".job-accounting-user-id");
    const ZUMTNode account = ZUMTImportGetNode(context.group, ".job-account-id");
    if (!user && !account)
        return;
    const auto id = [&](ZUMTNode node) {
        const auto value = feature.syntax.valueOf(node);
        const bool isID = value && value->category == SyntaxCategory::Name && IsAccountID(value->text);
        return std::string(isID ? value->text : "");
    };
    values.set(kAccountingSystemKey, kAccountingNetwork);
    values.set(kAccountingUserIDKey, id(user));
    values.set(kAccountingAccountIDKey, id(account));
}
