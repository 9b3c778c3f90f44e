// The ticket keys of the Paper/Output panel.
#pragma once

#include "platform/Types.h"

constexpr char kJobLevelStockKey[] = "com.orvel.print.JobLevelStock";
constexpr char kJobTypeKey[] = "com.orvel.print.JobType";
constexpr char kBackgroundFormsOptionsKey[] = "com.orvel.print.BackgroundFormsOptions";
// Left out of the ticket for Printer Default. ReadPaperOutputTicket takes its absence that way
// only if the job type dictionary is there.
constexpr char kOutputDestinationKey[] = "com.orvel.print.FinishingOutputDestination";
// ReadDuplex prefers this to kPMDuplexingKey; WriteSides gives both the same value.
constexpr char kFinishingDuplexKey[] = "com.orvel.print.FinishingDuplex";

constexpr char kFinishingOptionsKey[] = "com.orvel.print.FinishingOptions";
constexpr char kFinishingStaple1Key[] = "com.orvel.print.FinishingStaple1Value";
constexpr char kFinishingStaple2Key[] = "com.orvel.print.FinishingStaple2Value";
constexpr char kFinishingStapleCenterKey[] = "com.orvel.print.FinishingStapleCenterValue";
constexpr char kFinishingHolePunchKey[] = "com.orvel.print.FinishingHolePunchValue";
constexpr char kFinishingHolePunchOptionsKey[] = "com.orvel.print.FinishingHolePunchOptions";
constexpr char kFinishingBindKey[] = "com.orvel.print.FinishingBindValue";
constexpr char kFinishingFoldKey[] = "com.orvel.print.FinishingFoldValue";
constexpr char kFinishingZFoldKey[] = "com.orvel.print.FinishingZFoldValue";
// Holds kSwitchedOff, not nothing, while square folding is off; the trim length does the same.
constexpr char kFinishingSquareFoldKey[] = "com.orvel.print.FinishingSquareFoldValue";
// In hundredths of a millimetre: 1270 is 12.7 mm.
constexpr char kFinishingTrimLengthKey[] = "com.orvel.print.FinishingTrimLengthValue";
constexpr char kFinishingCoilPunchKey[] = "com.orvel.print.FinishingCoilPunchValue";
constexpr char kFinishingCustomKey[] = "com.orvel.print.FinishingCustom";
constexpr char kFinishingSlipSheetKey[] = "com.orvel.print.FinishingSlipSheet";
constexpr char kFinishingOffsetKey[] = "com.orvel.print.FinishingOffset";
constexpr char kFinishingOffsetEnableSubsetKey[] = "com.orvel.print.FinishingOffsetEnableSubset";
// Written while the subset setting is nonzero; when that is on and this key is absent, reading
// takes 1.
constexpr char kFinishingOffsetPagesPerSubsetKey[] = "com.orvel.print.FinishingOffsetPagesPerSubset";

// The pad keys stay in the ticket when pads are switched off; kPadEnable in the job type
// dictionary says whether they count.
constexpr char kPadLevelStockKey[] = "com.orvel.print.PadLevelStock";
constexpr char kNumberOfPadsKey[] = "com.orvel.print.NoOfPads";
constexpr char kPagesPerPadKey[] = "com.orvel.print.PagesPerPads";
// Holds a text, not a number. ReadPads compares it with the known texts, ignoring case.
constexpr char kPadBackCoverKey[] = "com.orvel.print.PadBackCover";

constexpr char kBookletLayoutKey[] = "com.orvel.print.BookletLayout";
constexpr char kBookletDrawOutlinesKey[] = "com.orvel.print.BookletDrawOutlines";
constexpr char kBookletForceNewSizeKey[] = "com.orvel.print.BookletForceNewSize";
constexpr char kBookletGutterKey[] = "com.orvel.print.Gutter";
constexpr char kBookletCreepKey[] = "com.orvel.print.Creep";

// Inside the dictionary under kJobTypeKey.
namespace JobTypeKey {
constexpr char kJobType[] = "JobType";
// Goes to and from the context's mediaType, which is kUnset when the key is absent.
constexpr char kSavedJobFormat[] = "MediaType";
// Absent means true.
constexpr char kUseJobName[] = "UseJobName";
// Removed from the dictionary while the job's own name is in use.
constexpr char kSavedJobName[] = "SavedJobName";
// Its absence is what says that the default location is wanted.
constexpr char kSavedJobLocation[] = "SavedJobLocation";
// Kept for kJobTypeSaved and removed for the other job types.
constexpr char kSaveDisposition[] = "SaveDisposition";
constexpr char kPasscode[] = "SecurePrintPassword";
constexpr char kDelayedPrintTime[] = "DelayedPrintTime";
constexpr char kPadEnable[] = "PadEnable";
}  // namespace JobTypeKey

// The panel offers normal prints, saved jobs and background forms; the others come only from a ticket.
enum JobType : SInt32 {
    // These numbers are stored in tickets, and JobTypeHasSetup tests a range of them, so a new
    // type belongs after the last one.
    kJobTypeNormal = 1,
    kJobTypeHold,
    kJobTypeSaved,
    kJobTypeSaveAndPrint,
    kJobTypeFax,
    kJobTypeSecure,
    kJobTypeDelayed,
    kJobTypeSampleSet,
    kJobTypeBackgroundForm,
};

enum SaveDisposition : SInt32 { kSaveOnly = 1, kSaveAndPrint };

// Used when the ticket has no job type dictionary at all.
constexpr char kUsualSavedJobLocation[] = "file:///job-repository/";

// The texts under kPadBackCoverKey, in any language.
constexpr char kPadBackCoverPrinterDefaultText[] = "Printer Default";
constexpr char kPadBackCoverNoneText[] = "No Back Cover";
constexpr char kPadBackCoverBlankText[] = "Blank Back Cover";

enum Duplex : SInt32 { kSimplex = 1, kDuplexLongEdge, kDuplexShortEdge };

enum BookletLayout : SInt32 { kBookletLayoutOn = 1, kBookletLayoutOff };
enum BookletOutlines : SInt32 { kBookletOutlinesOff = 1, kBookletOutlinesOn };
constexpr SInt32 kUsualBookletGutter = 24;
