/*
 * Moves the panel's settings between the print ticket and the context. Reading fills the context
 * part by part, with defaults for what the ticket lacks, and then shows the result; writing goes
 * the other way and leaves some keys alone unless the panel was opened or is on screen. The job
 * type dictionary is kept in the context in between, so that writing updates it instead of
 * starting anew. Pads also take over the ticket's collation setting, and the context remembers
 * what to give back when they are switched off.
 */
#include "paperoutput/PaperOutputTicket.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "paperoutput/OutputDestination.h"
#include "paperoutput/PaperOutputControls.h"
#include "paperoutput/Sides.h"
#include "platform/foundation/Text.h"
#include "services/ppd/PPD.h"
#include "specialpages/SpecialPagesConfigured.h"

namespace {

// Square fold and trimming are not among them: the ticket says kSwitchedOff for those when they are off.
constexpr struct {
    // One row serves both directions: ReadFinishing and WriteFinishing run over the same table, so
    // a number added here is read and written without further code.
    const char* key;
    SInt32 FinishingSettings::*field;
    // Used on reading only. Writing stores whatever the field holds, defaults included.
    SInt32 whenAbsent = kNotChosen;
} kFinishingNumbers[] = {
    {kFinishingOptionsKey, &FinishingSettings::finishingOptions, kFinishingPrinterDefault},
    {kFinishingOffsetKey, &FinishingSettings::offsetValue, kOffsetPrinterDefault},
    {kFinishingOffsetEnableSubsetKey, &FinishingSettings::offsetEnableSubset},
    {kFinishingSlipSheetKey, &FinishingSettings::slipSheet, kSlipSheetsOff},
    {kFinishingFoldKey, &FinishingSettings::foldValue},
    {kFinishingZFoldKey, &FinishingSettings::zFoldValue},
    {kFinishingHolePunchKey, &FinishingSettings::holePunchValue},
    {kFinishingHolePunchOptionsKey, &FinishingSettings::holePunchOptions},
    {kFinishingStaple1Key, &FinishingSettings::staple1Value},
    {kFinishingStaple2Key, &FinishingSettings::staple2Value},
    {kFinishingStapleCenterKey, &FinishingSettings::stapleCenterValue},
    {kFinishingBindKey, &FinishingSettings::bindValue},
    {kFinishingCoilPunchKey, &FinishingSettings::coilPunchValue},
};

void ReadStock(_PaperOutputContext& context, DictionaryView stored)
{
    // Built even from an empty view; DefaultStock then fills it in.
    context.jobStock = std::make_unique<Stock>(stored);
    if (!stored)
        DefaultStock(context.jobStock.get(), kJobContextJob);
    // The assignment above destroyed the former stock, so the menu's plain pointer has to be
    // renewed on every read.
    context.stockMenuData.stock = context.jobStock.get();
}

void ReadJobType(_PaperOutputContext& context, DictionaryView stored)
{
    using namespace JobTypeKey;
    // A whole copy, so entries that this panel does not know go back into the ticket with the
    // rest.
    Dictionary& dictionary = context.jobTypeDictionary = Dictionary::CopyOf(stored);
    if (!stored) {
        dictionary.set(kSavedJobName, "");
        dictionary.set(kSavedJobLocation, kUsualSavedJobLocation);
    }

    context.jobType = dictionary.integer(kJobType).value_or(kJobTypeNormal);
    context.mediaType = dictionary.integer(kSavedJobFormat).value_or(kUnset);
    context.useJobName = dictionary.boolean(kUseJobName).value_or(true);
    context.savedJobName = dictionary.string(kSavedJobName);
    context.savedJobLocation = dictionary.string(kSavedJobLocation);
    // No location means the default one. WriteJobType keeps to this by removing the key.
    context.useDefaultLocation = !context.savedJobLocation;
    context.saveDisposition = dictionary.integer(kSaveDisposition).value_or(kSaveOnly);
    context.passcode = dictionary.string(kPasscode);
    // Without a time in the ticket the context keeps the one it has.
    context.delayedPrintTime = dictionary.integer64(kDelayedPrintTime).value_or(context.delayedPrintTime);
}

void ReadBackgroundForms(_PaperOutputContext& context, DictionaryView stored)
{
    // Stands in for a missing dictionary, so that fromTicket gets an empty one and not null.
    const Dictionary defaults;
    context.backgroundForms.fromTicket(stored ? stored.get() : defaults.get());
}

void ReadDuplex(_PaperOutputContext& context, const Ticket& ticket)
{
    // The weakest source comes first and is then overruled: the panel's own key wins, then
    // kPMDuplexingKey, then this choice from the PPD. With 3 under the panel's key and 2 under the
    // other, the result is 3.
    PPDGetTicketValueForChoiceOrDefault(PPDGetCurrent(), ticket.ref(), kDuplexOption, &context.duplex);
    context.duplex =
        ticket.integer(kFinishingDuplexKey).value_or(ticket.integer(kPMDuplexingKey).value_or(context.duplex));
    // An import may leave the sides to the printer, for which the pop-up has no item.
    if (context.duplex == kUnset)
        PPDGetTicketValueForChoiceOrDefault(PPDGetCurrent(), nullptr, kDuplexOption, &context.duplex);
}

// What the trim dialog was given stays as it was entered, in its units, while the length in the ticket is the same.
void ReadSquareFoldAndTrim(SquareFoldAndTrim& settings, const Ticket& ticket)
{
    const auto fold = ticket.integer(kFinishingSquareFoldKey);
    settings.squareFoldEnabled = fold && Range{kSquareFoldMore, kSquareFoldLess}.contains(*fold);
    // While folding is off the last value stays in the settings, ready for when it is switched on
    // again.
    if (settings.squareFoldEnabled)
        settings.squareFoldValue = *fold;

    const auto length = ticket.integer(kFinishingTrimLengthKey);
    // Zero is a valid length and means trimming is on; a missing or negative one means off.
    settings.trimEnabled = length && *length >= 0;
    if (settings.trimEnabled && *length != settings.trimLengthValue) {
        settings.trimLengthValue = *length;
        // The ticket counts hundredths of a millimetre, the dialog its own unit. A length of 1270
        // is 12.7 mm, which is 0.5 in a unit of 25.4 mm. Skipping this for an unchanged length
        // spares the user's entry from rounding.
        settings.trimLength = *length / 100.0 / MillimetersPerTrimUnit(settings.trimUnits);
    }
}

void ReadFinishing(FinishingSettings& settings, const Ticket& ticket)
{
    const auto number = [&](const char* key, SInt32 whenAbsent) {
        // A missing key is turned into kUnset first, so it and a stored kUnset get the same
        // default.
        return ValueOr(ticket.integer(key).value_or(kUnset), whenAbsent);
    };
    for (const auto& row : kFinishingNumbers)
        settings.*row.field = number(row.key, row.whenAbsent);
    if (settings.offsetEnableSubset)
        settings.offsetPagesPerSubset = number(kFinishingOffsetPagesPerSubsetKey, 1);
    settings.customFinishing = ticket.string(kFinishingCustomKey).value_or("");
    ReadSquareFoldAndTrim(settings, ticket);
}

// Switched off, pads leave their keys in the ticket, and the dialog opens on them again. The ticket says 1 for a
// number left to the printer, so that stays left to it only while the number is the same. An imported job type has
// no word on pads.
void ReadPads(_PaperOutputContext& context, const Ticket& ticket)
{
    // Looks in the dictionary that ReadJobType has just copied, so it depends on that having run
    // for this ticket.
    context.padEnabled = context.jobTypeDictionary.boolean(JobTypeKey::kPadEnable).value_or(context.padEnabled);
    for (const auto& [key, number, isUnset] :
         {std::tuple{kNumberOfPadsKey, &PadSettings::numberOfPads, &PadSettings::padNumberUnset},
          {kPagesPerPadKey, &PadSettings::pagesPerPad, &PadSettings::padPagesUnset}}) {
        const auto stored = ticket.integer(key);
        // Say the number is left to the printer and held as 1: a stored 1 changes nothing and it
        // stays so, while a stored 5 is taken over and counts as chosen.
        if (stored && *stored != context.*number) {
            context.*number = *stored;
            context.*isUnset = false;
        }
    }
    if (const auto text = ticket.string(kPadBackCoverKey)) {
        context.padBackCover = *text;
        // The known texts cover more than one language, and the case may differ.
        const auto named = std::ranges::find_if(
            kPadBackCoverTexts, [&](const char* each) { return CompareIgnoringCase(*text, each) == 0; });
        // Choices count from 1, so the second text in the list gives 2. An unknown text selects
        // the printer's default, but padBackCover keeps it as it was and WritePads writes it back.
        context.padBackCoverChoice = named == std::end(kPadBackCoverTexts)
                                         ? kPadBackCoverPrinterDefault
                                         : static_cast<SInt32>(named - std::begin(kPadBackCoverTexts)) + 1;
    }
    if (const DictionaryView stock = ticket.dictionary(kPadLevelStockKey))
        context.padBackCoverStock = Stock(stock);
    // A ticket that comes with pads says nothing of the collation before them.
    if (context.padEnabled && !std::exchange(context.padsHoldCollation, true))
        context.collationBeforePads.reset();
}

void WriteOutputDestination(_PaperOutputContext& context, const Ticket& ticket)
{
    // Also changes the context, so the tray that fits the present finisher is what later code
    // sees.
    context.outputDestination = OutputDestinationForFinisher(context.outputDestination);
    // The key is removed, not set to kUnset, because ReadPaperOutputTicket recognizes Printer
    // Default by its absence.
    if (context.outputDestination == kUnset)
        ticket.remove(kOutputDestinationKey);
    else
        ticket.set(kOutputDestinationKey, context.outputDestination);
}

void WriteJobType(_PaperOutputContext& context, const Ticket& ticket)
{
    using namespace JobTypeKey;
    Dictionary& dictionary = context.jobTypeDictionary;
    // Tells three cases apart: an unwanted text loses its key, a wanted one is stored, and a
    // wanted one that has no value leaves the entry as it is.
    const auto setText = [&](const char* key, const std::optional<std::string>& text, bool wanted) {
        if (!wanted)
            dictionary.remove(key);
        else if (text)
            dictionary.set(key, *text);
    };

    dictionary.set(kJobType, context.jobType);
    dictionary.set(kSavedJobFormat, context.mediaType);
    dictionary.set(kUseJobName, context.useJobName);
    setText(kSavedJobName, context.savedJobName, !context.useJobName);
    setText(kSavedJobLocation, context.savedJobLocation, !context.useDefaultLocation);
    setText(kPasscode, context.passcode, true);
    dictionary.set(kDelayedPrintTime, context.delayedPrintTime);
    if (context.jobType == kJobTypeSaved)
        dictionary.set(kSaveDisposition, context.saveDisposition);
    else
        dictionary.remove(kSaveDisposition);
    dictionary.set(kPadEnable, context.padEnabled);
    // The ticket gets a copy, so later changes to the context's dictionary do not reach it before
    // the next write.
    ticket.set(kJobTypeKey, Dictionary::CopyOf(dictionary));
}

void WritePads(_PaperOutputContext& context, const Ticket& ticket)
{
    // The ticket's collation is noted on the first write with pads and not again, since by the
    // second one it holds the false written below. If it was true, the first write notes true, the
    // second skips this, and GiveCollationBack restores true.
    if (!std::exchange(context.padsHoldCollation, true))
        context.collationBeforePads = ticket.boolean(kPMCopyCollateKey);
    ticket.set(kPadLevelStockKey, context.padBackCoverStock.asTicket());
    ticket.set(kNumberOfPadsKey, context.numberOfPads);
    ticket.set(kPagesPerPadKey, context.pagesPerPad);
    if (context.padBackCover)
        ticket.set(kPadBackCoverKey, *context.padBackCover);
    ticket.set(kPMCopyCollateKey, false);
}

void GiveCollationBack(_PaperOutputContext& context, const Ticket& ticket)
{
    // Clears the mark as it tests it, so the setting is given back once. While pads never held it,
    // the ticket's collation is the application's and stays untouched.
    if (!std::exchange(context.padsHoldCollation, false))
        return;
    // No value means that the ticket had no such key, so it goes back to having none.
    if (context.collationBeforePads)
        ticket.set(kPMCopyCollateKey, *context.collationBeforePads);
    else
        ticket.remove(kPMCopyCollateKey);
}

void WriteFinishing(const FinishingSettings& settings, const Ticket& ticket)
{
    for (const auto& row : kFinishingNumbers)
        ticket.set(row.key, settings.*row.field);
    if (settings.offsetEnableSubset)
        ticket.set(kFinishingOffsetPagesPerSubsetKey, settings.offsetPagesPerSubset);
    // Only the ticket is told that folding or trimming is off; the settings keep their values for
    // the dialog.
    ticket.set(kFinishingSquareFoldKey, settings.squareFoldEnabled ? settings.squareFoldValue : kSwitchedOff);
    ticket.set(kFinishingTrimLengthKey, settings.trimEnabled ? settings.trimLengthValue : kSwitchedOff);
    ticket.set(kFinishingCustomKey, settings.customFinishing);
}

}  // namespace

OSStatus ReadPaperOutputTicket(_PaperOutputContext& context, const Ticket& ticket)
{
    // The order matters further down: ReadPads needs the dictionary from ReadJobType, and the
    // check for special pages must follow ReadPads to overrule it.
    ReadStock(context, ticket.dictionary(kJobLevelStockKey));
    // Printer Default is written as no tray at all, and a ticket that this panel wrote always has a job type.
    const bool namesNoTray = ticket.dictionary(kJobTypeKey) && !ticket.value(kOutputDestinationKey);
    // Keeps two cases apart: a ticket with a job type but no tray means Printer Default, kUnset,
    // while one with neither has made no choice yet. A stored tray is taken as it is in both.
    context.outputDestination = OutputDestinationOnThisPrinter(
        namesNoTray ? kUnset : ticket.integer(kOutputDestinationKey).value_or(kNoOutputDestinationChosen));
    ReadJobType(context, ticket.dictionary(kJobTypeKey));
    ReadBackgroundForms(context, ticket.dictionary(kBackgroundFormsOptionsKey));
    ReadBookletLayout(ticket, &context);
    ReadDuplex(context, ticket);
    ReadFinishing(context, ticket);
    ReadPads(context, ticket);
    // Special pages and pads exclude each other, and the special pages win. ShowSettings disables
    // the menu item by the same rule.
    if (isSpecialPageConfigured(ticket))
        context.padEnabled = false;

    // Comes last, when all parts of the context belong to the new ticket.
    ShowSettings(context);
    return noErr;
}

OSStatus WritePaperOutputTicket(_PaperOutputContext& context, const Ticket& ticket)
{
    // The Booklet/Watermark panel has the same settings, and the one on screen knows best.
    const bool isOnScreen = context.opened && IsControlActive(context.pane);
    // Read from the ticket, the job's stock took the size that the booklet forced on it.
    if (isOnScreen && !context.forcesSize()) {
        // The stock's size is cleared only if it is still the forced one; a different size is the
        // job's own and stands.
        if (const auto forced = ReleaseForcedSize(ticket); forced && *forced == context.jobStock->size())
            context.jobStock->setSize(kUnset);
    }
    // Follows the release above, or the forced size would go back into the ticket with the stock.
    ticket.set(kJobLevelStockKey, context.jobStock->asTicket());
    WriteOutputDestination(context, ticket);
    WriteJobType(context, ticket);
    // For other job types an earlier set of form options in the ticket is left as it is.
    if (context.jobType == kJobTypeBackgroundForm)
        ticket.set(kBackgroundFormsOptionsKey, context.backgroundForms.asTicket());

    // Off screen, this panel's copy of the layout may be stale, so the booklet keys are left to
    // whoever wrote them.
    if (isOnScreen && context.isLaidOut())
        WriteBookletLayout(ticket, context);
    // Until the user has seen the pop-up, the application's own choice of sides stands.
    if (context.opened)
        WriteSides(ticket, context.duplex);
    // Both branches handle collation: with pads it is held at false, without them any earlier
    // value returns.
    if (context.padEnabled)
        WritePads(context, ticket);
    else
        GiveCollationBack(context, ticket);
    WriteFinishing(context, ticket);
    return noErr;
}
