/*
 * Turns the options for background forms into a ticket dictionary and back, and keeps two lists of
 * form names in a preferences file. Reading a ticket also reloads both lists. They are saved as
 * changes against what loadHistory() took from the file, so loading has to come before saving.
 */
#include "paperoutput/forms/BackgroundFormsOptions.h"

#include "services/Preferences.h"

namespace {

constexpr char kHistoryFile[] = "com.orvel.print.backgroundforms";

}  // namespace

// The default constructor runs first, so a NULL dictionary still leaves the defaults and loaded
// histories.
BackgroundFormsOptions::BackgroundFormsOptions(DictionaryView dictionary) : BackgroundFormsOptions()
{
    fromTicket(dictionary);
}

Dictionary BackgroundFormsOptions::asTicket() const
{
    using namespace BackgroundFormsKey;
    Dictionary dictionary;
    dictionary.set(kUseExistingForm, useExistingForm());
    // The merge name is left out when the job is saved as a new form, even if one is set.
    if (useExistingForm() == kMergeWithExistingForm && mergeWithString())
        dictionary.set(kMergeWithString, *mergeWithString());
    dictionary.set(kCyclePages, cyclePages());
    dictionary.set(kInches, SInt32{inches()});
    dictionary.set(kX1, xOffset());
    dictionary.set(kY1, yOffset());
    dictionary.set(kUseDocumentName, SInt32{useDocumentName()});
    dictionary.set(kApplyPagesFrom, applyPagesFrom());
    if (newFormString())
        dictionary.set(kNewFormString, *newFormString());
    return dictionary;
}

void BackgroundFormsOptions::fromTicket(DictionaryView dictionary)
{
    using namespace BackgroundFormsKey;
    if (!dictionary)
        return;

    // Reads inches(), so fields.inches has to be set before the shifts. With full precision, 2540
    // becomes 10 in inches (2540 / 254) and 25 in millimetres (25.4 rounded); otherwise the number
    // is taken as it is.
    const auto shift = [&](const char* key) {
        const SInt32 stored = dictionary.integer(key).value_or(0);
        if (!dictionary.boolean(kFullPrecision).value_or(false))
            return stored;
        return RoundToInteger(static_cast<double>(stored) / MicrometersPerFormShiftUnit(inches()));
    };

    const Fields usual;
    fields.useExistingForm = dictionary.integer(kUseExistingForm).value_or(usual.useExistingForm);
    fields.cyclePages = dictionary.integer(kCyclePages).value_or(usual.cyclePages);
    fields.inches = dictionary.integer(kInches).value_or(usual.inches) != 0;
    fields.xOffset = shift(kX1);
    fields.yOffset = shift(kY1);
    fields.useDocumentName = dictionary.integer(kUseDocumentName).value_or(usual.useDocumentName) != 0;
    fields.applyPagesFrom = dictionary.integer(kApplyPagesFrom).value_or(usual.applyPagesFrom);
    fields.mergeWithString = dictionary.string(kMergeWithString);
    fields.newFormString = dictionary.string(kNewFormString);
    loadHistory();
}

void BackgroundFormsOptions::loadHistory()
{
    const Dictionary file(CopyUserOrMachinePreferences(kHistoryFile));
    existingForms = StringsInArray(CFCast<CFArrayRef>(readExistingForms.take(file)));
    newForms = StringsInArray(CFCast<CFArrayRef>(readNewForms.take(file)));
}

bool BackgroundFormsOptions::saveHistory() const
{
    // The destructor gets here for copies of the options as well, so each copy writes its own
    // changes.
    const StoredChange changes[] = {
        readExistingForms.change(CreateArrayOfStrings(existingForms)),
        readNewForms.change(CreateArrayOfStrings(newForms)),
    };
    return ChangeUserPreferences(kHistoryFile, changes);
}

OSStatus BackgroundFormsOptions::setCyclePages(SInt32 cycle, bool force)
{
    if (!force && !kRepeatFromPageRange.contains(cycle))
        return paramErr;
    fields.cyclePages = cycle;
    return noErr;
}
