// Whether a job becomes a background form or is merged with one, and how. It travels through the ticket as a
// dictionary.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/Conventions.h"
#include "services/PreferencesMerge.h"
#include "services/ticket/Values.h"

// The names of forms, as their file keeps them: each name of a list by itself.
namespace BackgroundFormsFileKey {
constexpr StoredKey kExistingForms{"ExistingFormsArray", MergeUnit::List};
constexpr StoredKey kNewForms{"NewFormsArray", MergeUnit::List};
}  // namespace BackgroundFormsFileKey

// With kFullPrecision, which only an import writes, the shifts are in micrometres.
namespace BackgroundFormsKey {
constexpr char kUseExistingForm[] = "UseExistingForm";
constexpr char kMergeWithString[] = "MergeWithString";
constexpr char kCyclePages[] = "CyclePages";
constexpr char kInches[] = "Inches";
constexpr char kFullPrecision[] = "FullPrecision";
constexpr char kX1[] = "X1";
constexpr char kY1[] = "Y1";
constexpr char kUseDocumentName[] = "UseDocumentName";
constexpr char kApplyPagesFrom[] = "ApplyPagesFrom";
constexpr char kNewFormString[] = "NewFormString";
}  // namespace BackgroundFormsKey

enum BackgroundFormUse : SInt32 { kSaveAsNewForm = 1, kMergeWithExistingForm };

enum ApplyFormPages : SInt32 { kApplyThroughoutJob = 1, kApplyOnce, kApplyOnceThenRepeat };

// Besides these two, the cycle is the form page from which to repeat.
enum CyclePages : SInt32 { kCycleOnce = 0, kCycleThroughoutJob = 1 };
constexpr Range kRepeatFromPageRange{2, 999999};

// Shifts are kept in 1/100 inch or in 1/10 mm.
constexpr SInt32 MicrometersPerFormShiftUnit(bool inches)
{
    return inches ? 254 : 100;
}

// It loads the histories of form names when it is made, and saves them when it goes: what it added and removed since
// it loaded them, so that what another dialog stored meanwhile stays.
class BackgroundFormsOptions {
public:
    BackgroundFormsOptions() { loadHistory(); }
    explicit BackgroundFormsOptions(DictionaryView dictionary);
    BackgroundFormsOptions(const BackgroundFormsOptions&) = default;
    BackgroundFormsOptions& operator=(const BackgroundFormsOptions&) = default;
    ~BackgroundFormsOptions() { saveHistory(); }

    Dictionary asTicket() const;
    // What the dictionary lacks goes back to its default, but a NULL one changes nothing.
    void fromTicket(DictionaryView dictionary);

    void loadHistory();
    // Whether the histories reached the file.
    bool saveHistory() const;

    SInt32 useExistingForm() const { return fields.useExistingForm; }
    SInt32 cyclePages() const { return fields.cyclePages; }
    bool inches() const { return fields.inches; }
    SInt32 xOffset() const { return fields.xOffset; }
    SInt32 yOffset() const { return fields.yOffset; }
    bool useDocumentName() const { return fields.useDocumentName; }
    SInt32 applyPagesFrom() const { return fields.applyPagesFrom; }
    const std::optional<std::string>& mergeWithString() const { return fields.mergeWithString; }
    const std::optional<std::string>& newFormString() const { return fields.newFormString; }
    const std::vector<std::string>& existingFormsArray() const { return existingForms; }
    const std::vector<std::string>& newFormsArray() const { return newForms; }

    void setUseExistingForm(SInt32 use) { fields.useExistingForm = use; }
    // Unless forced, a value outside kRepeatFromPageRange is refused with paramErr.
    OSStatus setCyclePages(SInt32 cycle, bool force);
    void setInches(bool inches) { fields.inches = inches; }
    void setXOffset(SInt32 shift) { fields.xOffset = shift; }
    void setYOffset(SInt32 shift) { fields.yOffset = shift; }
    void setUseDocumentName(bool use) { fields.useDocumentName = use; }
    void setApplyPagesFrom(SInt32 apply) { fields.applyPagesFrom = apply; }
    void setMergeWithString(std::optional<std::string> name) { fields.mergeWithString = std::move(name); }
    void setNewFormString(std::optional<std::string> name) { fields.newFormString = std::move(name); }
    void setExistingFormsArray(std::vector<std::string> names) { existingForms = std::move(names); }
    void setNewFormsArray(std::vector<std::string> names) { newForms = std::move(names); }

private:
    struct Fields {
        SInt32 useExistingForm = kSaveAsNewForm;
        SInt32 cyclePages = kRepeatFromPageRange.minimum;
        bool inches = true;
        SInt32 xOffset = 0;
        SInt32 yOffset = 0;
        bool useDocumentName = true;
        SInt32 applyPagesFrom = kApplyThroughoutJob;
        std::optional<std::string> mergeWithString;
        std::optional<std::string> newFormString;
    };

    Fields fields;
    std::vector<std::string> existingForms;
    std::vector<std::string> newForms;
    StoredValue readExistingForms{BackgroundFormsFileKey::kExistingForms};  // as the file held them at loadHistory()
    StoredValue readNewForms{BackgroundFormsFileKey::kNewForms};
};
