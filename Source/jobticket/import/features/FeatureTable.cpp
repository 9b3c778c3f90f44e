// For each feature ID of a device profile: its element in a job ticket, and its key in the print settings.
#include "jobticket/JobTicketKeys.h"
#include "jobticket/import/features/KeywordMaps.h"
#include "jobticket/import/features/Readers.h"
#include "panels/imageoptions/ImageOptionsKeys.h"
#include "panels/jobnotes/JobNotesKeys.h"
#include "paperoutput/forms/BackgroundFormsOptions.h"
#include "specialpages/SpecialPagesKeys.h"

namespace {

// Describes an element whose text is a keyword that `map` translates, with the result meant for
// `key`. The path starts with a dot, because ZUMTImportGetNode skips the first character of a path
// without looking at it. `pageKey` is a second key, from SpecialPageKey or PageColorKey, that a
// few rows add: "Duplex" pairs kFinishingDuplexKey with kSidesImaged. Rows that leave it out carry
// a null pointer, not an empty string.
constexpr OneToOne Keyword(std::string_view path, const char* key, KeywordMap map, const char* pageKey = nullptr)
{
    // Fields that are not named keep their defaults, so this row has no number key and no name
    // key. The named ones must stay in the order in which OneToOne declares them, here and in the
    // helpers below, or the code does not compile. The struct holds views and pointers rather than
    // copies, so a row of the table can only be built from strings that last as long as the
    // program.
    return {.path = path, .keywordKey = key, .keywords = map, .pageKey = pageKey};
}

// Describes an element that is only a number, with no words to translate. Each row built this way
// also names a reader, since the number alone does not complete the setting: ReadImageShift adds
// the option, the precision and the unit, ReadFormCycle derives where the form is applied, and
// ReadPagesPerSubset stores a flag beside the count.
constexpr OneToOne Number(std::string_view path, const char* key)
{
    // There is no map here. An element that may hold a word in place of its number belongs in
    // NumberOrDefault.
    return {.path = path, .numberKey = key};
}

// Describes an element whose text is kept as it stands. Where the settings also have a flag that
// stands for a preset name, the row needs a reader that switches the flag off once a name has been
// read, as ReadJobName and ReadSenderName do. Rows such as "BannerMessage" have no such flag to
// clear and go without a reader.
constexpr OneToOne Name(std::string_view path, const char* key)
{
    return {.path = path, .nameKey = key};
}

// Describes an element that holds either a number or one of the words in ZUMTPrinterDefaultMap.
// Both end up under the same key, so a code in that map must not equal a number that is meaningful
// for one of these rows: whoever reads the setting later could not tell the two apart. Only
// "LightenDarken" gives a page key as well.
constexpr OneToOne NumberOrDefault(std::string_view path, const char* key, const char* pageKey = nullptr)
{
    // The map is fixed here, not passed in, so a change to its words reaches each row built by
    // this helper, from the stock weight to the trapping widths. The gray source profiles use the
    // same map through KeywordOrName and change with it.
    return {.path = path, .keywordKey = key, .keywords = ZUMTPrinterDefaultMap, .numberKey = key, .pageKey = pageKey};
}

// Describes an element that holds either a known keyword or a free name, such as a profile that
// the map does not list. By default both go under one key, so code that reads the setting must be
// ready for a translated code as well as for text. "ColorOutputProfile" works this way with
// kDestination. "StockColor" passes a name key of its own and so keeps the two apart, in kColor
// and kCustomColor.
constexpr OneToOne KeywordOrName(std::string_view path, const char* key, KeywordMap map, const char* nameKey = nullptr)
{
    // Only a null pointer falls back to `key`; an empty string would be taken as a key.
    return {.path = path, .keywordKey = key, .keywords = map, .nameKey = nameKey ? nameKey : key};
}

// This leads to the first member of the set, not to the set itself; the readers go on from there
// through its siblings. Several rows share the path, and each picks out the members that its own
// map knows, so one set that asks for a staple and a punch fills the keys of both. Rows with
// nothing but this path have readers that choose their keys and maps themselves. Custom, plain
// choice and coil punch readers write the same kFinishingOptionsKey, where the last one to store a
// value wins.
constexpr std::string_view kFinishings = ".finishings.value";
// ReadTrim appends ".booklet-trim-width" and ".booklet-trim-type" to this path, so it must not end
// in a dot.
constexpr std::string_view kBookletMaking = ".finishings-col.booklet-making";

using enum FeatureGroup;
using namespace FullColorKey;
using namespace HighlightColorKey;

// clang-format off
constexpr FeatureRow kFeatures[] = {
    {"OutputColor", Top, Keyword(".color-effects-type", kOutputColorKey, ZUMTColorEffectsMap, PageColorKey::kOutputColor)},
    {"Duplex", Top, Keyword(".sides", kFinishingDuplexKey, ZUMTSidesMap, SpecialPageKey::kSidesImaged)},
    {"OutputDestination", Top, Keyword(".output-bin", kOutputDestinationKey, ZUMTOutputDestinationMap),
        ReadOutputDestination},

    {"StockSize", Stock, {}, ReadStockSize},
    {"StockType", Stock, {".media-col.media-type"}, ReadStockType},
    {"StockWeight", Stock, NumberOrDefault(".media-col.media-weight-metric", StockKey::kWeight)},
    {"StockColor", Stock,
        KeywordOrName(".media-col.media-color", StockKey::kColor, ZUMTMediaColorMap, StockKey::kCustomColor),
        ReadStockColor},
    {"StockDescription", Stock, {".media-col.media-description"}, ReadStockDescription},
    {"StockGrain", Stock, Keyword(".media-col.media-grain", StockKey::kGrain, ZUMTMediaGrainMap)},
    {"StockFinish", Stock, Keyword(".media-col.media-tooth", StockKey::kFinish, ZUMTMediaFinishMap)},
    {"StockCoating", Stock, {}, ReadStockCoating},
    {"StockPunch", Stock, {".media-col.media-hole-count"}, ReadStockPunch},
    {"StockName", Stock, Name(".media-col.media-key", StockKey::kCustomName), ReadStockName},
    {"StockSource", Stock, Keyword(".media", StockKey::kSource, ZUMTStockSourceMap)},

    {"SaveJob", JobType, Keyword(".job-save-disposition.save-disposition", JobTypeKey::kJobType, ZUMTJobTypeMap),
        ReadJobType},
    {"SaveJobFormat", JobType, Keyword(".job-save-disposition.save-info.value.save-document-format",
        JobTypeKey::kSavedJobFormat, ZUMTSaveFormatMap)},
    {"SaveJobLocation", JobType,
        Name(".job-save-disposition.save-info.value.save-location", JobTypeKey::kSavedJobLocation)},
    {"SaveJobName", JobType, Name(".job-save-disposition.save-info.value.save-name", JobTypeKey::kSavedJobName),
        ReadSaveJobName},
    {"HoldJob", JobType, Keyword(".job-hold-until", JobTypeKey::kJobType, ZUMTJobTypeMap), ReadHoldJob},

    {"FinishingStaple", Top, {kFinishings}, ReadStaple},
    {"FinishingFold", Top, {kFinishings}, ReadFold},
    {"FinishingPunchLocation", Top, Keyword(kFinishings, kFinishingHolePunchKey, ZUMTPunchLocationMap),
        ReadFinishingMember},
    {"FinishingPunchCount", Top, Keyword(kFinishings, kFinishingHolePunchOptionsKey, ZUMTPunchCountMap),
        ReadFinishingMember},
    {"FinishingBind", Top, Keyword(kFinishings, kFinishingBindKey, ZUMTBindMap), ReadFinishingMember},
    {"FinishingCustom", Top, {kFinishings}, ReadCustomFinishing},
    {"FinishingNone", Top, {kFinishings}, ReadFinishingChoice},
    {"FinishingSBM", Top, {kFinishings}, ReadFinishingChoice},
    {"FinishingCoilPunch", Top, {kFinishings}, ReadCoilPunch},
    {"BookletSquareFold", Top,
        Keyword(".finishings-col.booklet-making.booklet-square-fold-type", kFinishingSquareFoldKey, ZUMTSquareFoldMap),
        ReadSquareFold},
    {"BookletTrim", Top, {kBookletMaking}, ReadTrim},
    {"SlipSheets", Top, Keyword(".separator-sheets.separator-sheets-type", kFinishingSlipSheetKey, ZUMTSlipSheetMap)},
    {"Offset", Top, {".job-offset.value"}, ReadOffset},
    {"PagesPerSubset", Top, Number(".pages-per-subset.value", kFinishingOffsetPagesPerSubsetKey), ReadPagesPerSubset},

    {"Resolution", Top, {}, ReadResolution},
    {"HalftoneScreen", Top,
        Keyword(".halftone-graphics", kHalftoneScreenKey, ZUMTHalftoneScreenMap, SpecialPageKey::kHalftoneScreen)},
    {"LightenDarken", Top,
        NumberOrDefault(".adjust-bw-darkness-value", kLightenDarkenKey, SpecialPageKey::kLightenDarken)},
    {"TonerSaver", Top, {".toner-saver"}, ReadTonerSaver},
    {"Antialiasing", Top, Keyword(".anti-aliasing", kAntialiasingKey, ZUMTAntialiasingMap, PageColorKey::kAntialiasing)},
    {"Rotation", Top, Keyword(".page-rotation", kRotateImage180Key, ZUMTRotationMap)},
    {"ImageShiftSide1X", ImageShift, Number(".x-side1-image-shift", ImageShiftKey::kX1), ReadImageShift},
    {"ImageShiftSide1Y", ImageShift, Number(".y-side1-image-shift", ImageShiftKey::kY1), ReadImageShift},
    {"ImageShiftSide2X", ImageShift, Number(".x-side2-image-shift", ImageShiftKey::kX2), ReadImageShift},
    {"ImageShiftSide2Y", ImageShift, Number(".y-side2-image-shift", ImageShiftKey::kY2), ReadImageShift},
    {"TessimEmulation", Top, Keyword(".adjust-bw-darkness-mode", kTessimEmulationKey, ZUMTEmulationMap)},
    {"OutputOrder", Top, Keyword(".page-delivery", kOutputOrderKey, ZUMTOutputOrderMap)},
    {"OPISubstitution", Top, Keyword(".opi-image-insertion", kOPISubstitutionKey, ZUMTOPISubstitutionMap)},
    {"OPIPrescan", Top, Keyword(".opi-image-pre-scan", kOPIPrescanKey, ZUMTOPIPrescanMap)},

    {"JobName", Top, Name(".job-name", kJobNotesJobNameKey), ReadJobName},
    {"SenderName", Top, Name(".requesting-user-name", kJobNotesSenderNameKey), ReadSenderName},
    {"RecipientName", Top, Name(".job-recipient-name", kJobNotesRecipientKey), ReadRecipientName},
    {"BannerMessage", Top, Name(".job-sheet-message", kJobNotesSheetMessageKey)},
    {"JobStartMessage", Top, Name(".job-message-to-operator", kJobNotesMessageKey)},
    {"AdditionalNotes", Top, Name(".job-accounting-data", kJobNotesAdditionalInfoKey)},
    {"Accounting", Top, {}, ReadAccounting},
    {"PagesToPrint", Top, {".page-ranges.value"}, ReadPagesToPrint},

    {"HighlightPrintingColor", HighlightColor, Keyword(".highlight-colorant", kPrintingColor, ZUMTColorantMap),
        ReadPrintingColor},
    {"HighlightMappingColor", HighlightColor, Keyword(".highlight-map-color", kMappingColor, ZUMTHighlightColorMap),
        ReadMappingColor},
    {"HighlightMappingAlgorithm", HighlightColor, Keyword(".highlight-map", kMappingAlgorithm, ZUMTMapAlgorithmMap)},
    {"HighlightMismatchAction", HighlightColor,
        Keyword(".highlight-colorant-mismatch", kMismatchAction, ZUMTMismatchActionMap)},

    {"ColorTRC", FullColor, Name(".trc.trc-name", kToneCurve)},
    {"ColorOutputGraphicRendering", FullColor,
        Keyword(".rendering-intent-graphics", kGraphicRendering, ZUMTRenderingIntentMap)},
    {"ColorOutputImageRendering", FullColor,
        Keyword(".rendering-intent-images", kImageRendering, ZUMTRenderingIntentMap)},
    {"ColorOutputTextRendering", FullColor, Keyword(".rendering-intent-text", kTextRendering, ZUMTRenderingIntentMap)},
    {"ColorOutputProfile", FullColor,
        KeywordOrName(".color-destination-profile-front", kDestination, ZUMTDestinationProfileMap), ReadOutputProfile},
    {"ColorLightness", FullColor, NumberOrDefault(".adjust-lightness", kLightness)},
    {"ColorSaturation", FullColor, NumberOrDefault(".adjust-saturation", kSaturation)},
    {"ColorContrast", FullColor, NumberOrDefault(".adjust-contrast", kContrast)},
    {"ColorCastCyanRed", ColorCast, NumberOrDefault(".adjust-cyan-red", kCyanRed)},
    {"ColorCastMagentaGreen", ColorCast, NumberOrDefault(".adjust-magenta-green", kMagentaGreen)},
    {"ColorCastYellowBlue", ColorCast, NumberOrDefault(".adjust-yellow-blue", kYellowBlue)},
    {"ColorRGBSourceProfileImages", FullColor,
        KeywordOrName(".undefined-source-rgb-images", kRGBImages, ZUMTRGBProfileMap)},
    {"ColorRGBSourceProfileTextAndGraphics", FullColor,
        KeywordOrName(".undefined-source-rgb-text", kRGBTextAndGraphics, ZUMTRGBProfileMap)},
    {"ColorCMYKSourceProfileImages", FullColor,
        KeywordOrName(".undefined-source-cmyk-images", kCMYKImages, ZUMTCMYKProfileMap)},
    {"ColorCMYKSourceProfileTextAndGraphics", FullColor,
        KeywordOrName(".undefined-source-cmyk-text", kCMYKTextAndGraphics, ZUMTCMYKProfileMap)},
    {"ColorGraySourceProfileImages", FullColor,
        KeywordOrName(".undefined-source-gray-images", kGrayImages, ZUMTPrinterDefaultMap)},
    {"ColorGraySourceProfileTextAndGraphics", FullColor,
        KeywordOrName(".undefined-source-gray-text", kGrayTextAndGraphics, ZUMTPrinterDefaultMap)},
    {"ColorTrapping", FullColor, Keyword(".trapping", kTrapping, ZUMTOnOffMap)},
    {"ColorTrappingLength", FullColor, NumberOrDefault(".trap-width-fast", kTrapWidthFast)},
    {"ColorTrappingWidth", FullColor, NumberOrDefault(".trap-width-slow", kTrapWidthSlow)},
    {"ColorBlackOverprint", FullColor, Keyword(".black-overprint", kBlackOverprint, ZUMTOnOffMap)},

    {"FormCreateName", BackgroundForms,
        Name(".form-save.form-save-info.value.form-save-name", BackgroundFormsKey::kNewFormString), ReadNewFormName},
    {"FormMergeName", BackgroundForms, Name(".forms-col.value.form-name", BackgroundFormsKey::kMergeWithString),
        ReadMergeFormName},
    {"FormMergeCycle", BackgroundForms, Number(".forms-col.value.form-cycle-start", BackgroundFormsKey::kCyclePages),
        ReadFormCycle},
    {"FormMergeShiftX", BackgroundForms, Number(".forms-col.value.forms-x-image-shift", BackgroundFormsKey::kX1),
        ReadFormShift},
    {"FormMergeShiftY", BackgroundForms, Number(".forms-col.value.forms-y-image-shift", BackgroundFormsKey::kY1),
        ReadFormShift},

    {"PageExceptions", Top, {".page-overrides.value"}, ReadExceptions},
    {"PageInserts", Top, {".insert-sheet.value"}, ReadInserts},
    {"CoverFront", Top, {".cover-front"}, ReadFrontCover},
    {"CoverBack", Top, {".cover-back"}, ReadBackCover},
    {"PadPrinting", Top, {".pad-printing"}, ReadPads},
};
// clang-format on

}  // namespace

// Other files reach the table through this span, as the array itself is private to this one. The
// length comes from the array, so a new row needs no count to be updated. constinit makes the
// compiler refuse any initialization at run time, so static objects elsewhere can use the table
// while they are being constructed, whatever the order of the files. Rows with an empty element,
// such as "Resolution", depend wholly on their reader to find what they need.
constinit const std::span<const FeatureRow> ZUMTFeatures = kFeatures;
