// The ticket values of the device profile's keywords.
#pragma once

#include "panels/advanced/AdvancedKeys.h"
#include "paperoutput/PaperOutputKeys.h"
#include "paperoutput/finishing/FinishingValues.h"
#include "services/OutputBins.h"
#include "services/settings/SettingMap.h"
#include "stock/StockValues.h"

// The keyword gives kUnset, so a feature that names the printer default ends up with the value of
// a setting that nobody chose. Maps without this row give "PrinterDefault" a code of its own, if
// they list it at all.
constexpr KeywordRow kLeftToPrinter{"PrinterDefault", kUnset};

// clang-format off

// For the features whose real values are numbers or names.
constexpr KeywordRow ZUMTPrinterDefaultMap[] = {kLeftToPrinter};

// ReadStockType looks a keyword up here and takes kUnset for one without a row. Recycled,
// pre-printed and letterhead papers have no row because TypeWithoutKeyword recognizes them by
// other elements.
constexpr KeywordRow ZUMTMediaTypeMap[] = {
    {"Plain", kStockTypePlain}, {"Transparency", kStockTypeTransparency}, {"Labels", kStockTypeLabels},
    {"PrecutTab", kStockTypePreCutTab}, {"FullCutTab", kStockTypeFullCutTab}, {"Envelope", kStockTypeEnvelope},
    {"Bond", kStockTypeBond}, {"Other", kStockTypeOther}, {"TabStock", kStockTypeTabStock}};
// A custom color has no row. ReadStockColor sets kStockColorCustom itself once the stock holds a
// color name.
constexpr KeywordRow ZUMTMediaColorMap[] = {
    {"White", kStockColorWhite}, {"Blue", kStockColorBlue}, {"Yellow", kStockColorYellow}, {"Green", kStockColorGreen},
    {"Pink", kStockColorPink}, {"Clear", kStockColorClear}, {"Ivory", kStockColorIvory}, {"Gray", kStockColorGray},
    {"Buff", kStockColorBuff}, {"Goldenrod", kStockColorGoldenrod}, {"Red", kStockColorRed},
    {"Orange", kStockColorOrange}};
// A row here makes its keyword count as a coated side in ReadStockCoating. A keyword that means
// uncoated must therefore stay out of this map.
constexpr KeywordRow ZUMTMediaCoatingTypeMap[] = {
    {"Gloss", kCoatingGloss}, {"HighGloss", kCoatingHighGloss}, {"SemiGloss", kCoatingSemiGloss},
    {"Satin", kCoatingSatin}, {"Matte", kCoatingMatte}};
// "Coarse" is stored as kFinishRough; the profile and the ticket use different words for it.
constexpr KeywordRow ZUMTMediaFinishMap[] = {
    {"Smooth", kFinishSmooth}, {"Regular", kFinishRegular}, {"Coarse", kFinishRough}, {"SemiRough", kFinishSemiRough}};
constexpr KeywordRow ZUMTMediaGrainMap[] = {{"Long", kGrainLong}, {"Short", kGrainShort}};
constexpr KeywordRow ZUMTStockSourceMap[] = {{"Inserter", kStockSourceInserter}};

constexpr KeywordRow ZUMTSidesMap[] = {
    kLeftToPrinter, {"Simplex", kSimplex}, {"DuplexLong", kDuplexLongEdge}, {"DuplexShort", kDuplexShortEdge}};
// "Top" and "Main" are the trays of the first device behind the printer. Behind a high capacity stacker, the
// finisher's trays are numbers of their own.
constexpr KeywordRow ZUMTOutputDestinationMap[] = {
    kLeftToPrinter, {"Auto", kBinAuto}, {"Top", kBinFirstTop}, {"Main", kBinStacker},
    {"FinisherTop", kBinFinisherTopTray}, {"FinisherMain", kBinLower}};
// The printer default is kOrderPrinterDefault here, not kUnset, so the shared row would store the
// wrong value. "Reverse" stands for descending order: "FaceUpReverse" gives
// kOrderDescendingFaceUp.
constexpr KeywordRow ZUMTOutputOrderMap[] = {
    {"PrinterDefault", kOrderPrinterDefault}, {"FaceUp", kOrderAscendingFaceUp},
    {"FaceUpReverse", kOrderDescendingFaceUp}, {"FaceDown", kOrderAscendingFaceDown},
    {"FaceDownReverse", kOrderDescendingFaceDown}};
constexpr KeywordRow ZUMTJobTypeMap[] = {
    {"Save", kJobTypeSaved}, {"SaveAndPrint", kJobTypeSaveAndPrint}, {"Hold", kJobTypeHold}};
// The values don't follow the order of the rows: "FastReprint" stands first and gives 4,
// "TIFFSinglePage" stands last and gives 1.
constexpr KeywordRow ZUMTSaveFormatMap[] = {
    {"FastReprint", 4}, {"FastReprintDRI", 5}, {"PDF", 3}, {"TIFFMultiPage", 2}, {"TIFFSinglePage", 1}};

// There is no keyword for slip sheets that are off, so a file can turn them on or leave them to
// the printer.
constexpr KeywordRow ZUMTSlipSheetMap[] = {kLeftToPrinter, {"Enabled", kSlipSheetsOn}};
// The summary finds a corner's text by counting from kStapleTopLeft, so these values must stay
// consecutive in the order top left, bottom left, top right, bottom right.
constexpr KeywordRow ZUMTStaple1Map[] = {
    {"1StapleTopLeft", kStapleTopLeft}, {"1StapleBottomLeft", kStapleBottomLeft},
    {"1StapleTopRight", kStapleTopRight}, {"1StapleBottomRight", kStapleBottomRight}};
// The summary counts from kTwoStaplesLeft through left, top, bottom and right, and the values must
// keep that order.
constexpr KeywordRow ZUMTStaple2Map[] = {
    {"2StaplesLeft", kTwoStaplesLeft}, {"2StaplesTop", kTwoStaplesTop},
    {"2StaplesBottom", kTwoStaplesBottom}, {"2StaplesRight", kTwoStaplesRight}};
// These keywords begin like those of ZUMTStaple1Map but name an edge instead of a corner:
// "1StapleLeft" is a center staple, "1StapleTopLeft" a corner staple.
constexpr KeywordRow ZUMTStapleCenterMap[] = {
    {"1StapleLeft", kCenterStapleLeft}, {"1StapleTop", kCenterStapleTop},
    {"1StapleBottom", kCenterStapleBottom}, {"1StapleRight", kCenterStapleRight}};
// Folding several sheets together is a booklet in the ticket, with a separate value when staples
// are added. The single-sheet folds differ by the side that ends up inside.
constexpr KeywordRow ZUMTFoldMap[] = {
    {"BiFoldSingleInside", kFoldBiFoldInside}, {"BiFoldSingleOutside", kFoldBiFoldOutside},
    {"BiFoldMultiple", kFoldBooklet}, {"BiFoldMultipleAndStaple", kFoldBookletAndStaple},
    {"CFoldInside", kFoldCInside}, {"CFoldOutside", kFoldCOutside},
    {"ZFoldInside", kFoldZInside}, {"ZFoldOutside", kFoldZOutside}};
constexpr KeywordRow ZUMTZFoldMap[] = {{"ZFoldHalfLeft", kZFoldLeftBind}, {"ZFoldHalfRight", kZFoldRightBind}};
// The summary counts these values from kPunchLeft, in the order of the rows.
constexpr KeywordRow ZUMTPunchLocationMap[] = {
    {"Left", kPunchLeft}, {"Top", kPunchTop}, {"Bottom", kPunchBottom}, {"Right", kPunchRight}};
constexpr KeywordRow ZUMTPunchCountMap[] = {{"Two", kTwoHoles}, {"Three", kThreeHoles}, {"Four", kFourHoles}};
// Binding has two edges, and the summary expects kBindRight directly after kBindLeft.
constexpr KeywordRow ZUMTBindMap[] = {{"Left", kBindLeft}, {"Right", kBindRight}};
constexpr KeywordRow ZUMTCoilPunchMap[] = {{"Left", kCoilPunchLeft}, {"Right", kCoilPunchRight}};
// The choices that a set of finishings names by a member of their own.
constexpr KeywordRow ZUMTFinishingChoiceMap[] = {{"None", kFinishingNone}, {"SBM", kFinishingSignatureBooklet}};
// The steps next to the ends are derived from them: "High1" is one more than "High2", and "Low1"
// is one less than "Low2". Changing either end constant moves its neighbor too.
constexpr KeywordRow ZUMTSquareFoldMap[] = {
    {"None", kSwitchedOff}, {"High2", kSquareFoldMore}, {"High1", kSquareFoldMore + 1}, {"Normal", kSquareFoldNormal},
    {"Low1", kSquareFoldLess - 1}, {"Low2", kSquareFoldLess}};

// The keywords are angles, while the ticket holds a switch: "0" is off and "180" is on.
constexpr KeywordRow ZUMTRotationMap[] = {
    {"PrinterDefault", kRotatePrinterDefault}, {"0", kRotateOff}, {"180", kRotateOn}};
// The codes for on and off differ from map to map. Enabled is 2 here and 3 in ZUMTEmulationMap,
// and "On" is 1 in ZUMTOnOffMap, so one map can't stand in for another.
constexpr KeywordRow ZUMTAntialiasingMap[] = {kLeftToPrinter, {"Disabled", 1}, {"Enabled", 2}};
// The unit is part of the keyword: "200dpi" gives 6 and "200lpi" gives 8. "54lpi" is a known
// keyword, yet it gives kUnset just as the printer default does.
constexpr KeywordRow ZUMTHalftoneScreenMap[] = {
    kLeftToPrinter, {"42lpi", 29}, {"53lpi", 15}, {"54lpi", kUnset}, {"56lpi", 23}, {"60lpi", 24}, {"71lpi", 18},
    {"85lpi", 16}, {"85lpi+", 19}, {"106lpi", 17}, {"106lpi+", 20}, {"120lpi", 21}, {"125lpi", 30}, {"134lpi", 4},
    {"141lpi", 22}, {"156lpi", 31}, {"150dpi", 7}, {"175dpi", 13}, {"200dpi", 6}, {"300dpi", 11}, {"600dpi", 12},
    {"200lpi", 8}, {"300lpi", 9}, {"600lpi", 10}, {"Stochastic", 14},
    {"107lpiNormal", 25}, {"107lpiLight", 26}, {"107lpiDark", 27}, {"150lpi", 51}};
constexpr KeywordRow ZUMTEmulationMap[] = {{"PrinterDefault", 1}, {"Disabled", 2}, {"Enabled", 3}};
constexpr KeywordRow ZUMTOPIPrescanMap[] = {{"PrinterDefault", 1}, {"None", 2}, {"Scan", 3}, {"Gather", 4}};
// Enabled comes before disabled here, the reverse of ZUMTEmulationMap.
constexpr KeywordRow ZUMTOPISubstitutionMap[] = {{"PrinterDefault", 1}, {"Enabled", 2}, {"Disabled", 3}};

constexpr KeywordRow ZUMTHighlightColorMap[] = {
    kLeftToPrinter, {"Red", 1}, {"Green", 2}, {"Blue", 3}, {"Cyan", 4}, {"Magenta", 5}, {"Yellow", 6}, {"Cardinal", 7},
    {"RoyalBlue", 8}, {"Black", 9}, {"Ruby", 10}, {"Violet", 11}, {"Brown", 12}, {"Custom", 13}, {"UseLoaded", 14}};
// A color has the same number here as in ZUMTHighlightColorMap, whatever its place in the list.
// Black, 9 in that map, has no row here.
constexpr KeywordRow ZUMTColorantMap[] = {
    kLeftToPrinter, {"Red", 1}, {"Green", 2}, {"Blue", 3}, {"RoyalBlue", 8}, {"UseLoaded", 14}, {"Cyan", 4},
    {"Magenta", 5}, {"Yellow", 6}, {"Cardinal", 7}, {"Ruby", 10}, {"Violet", 11}, {"Brown", 12}, {"Custom", 13}};
// "UseLoaded" is 1 here but 14 in the two color maps above.
constexpr KeywordRow ZUMTMismatchActionMap[] = {kLeftToPrinter, {"UseLoaded", 1}, {"CancelJob", 2}, {"HoldJob", 3}};
constexpr KeywordRow ZUMTMapAlgorithmMap[] = {
    kLeftToPrinter, {"Automatic", 1}, {"Pictorial", 2}, {"Presentation", 3}, {"ColorToHighlight", 4},
    {"Monochrome", 5}};

constexpr KeywordRow ZUMTColorEffectsMap[] = {{"Color", 2}, {"Grayscale", 1}};
// The two colorimetric intents are not in numeric order: absolute is 3 and relative is 2.
constexpr KeywordRow ZUMTRenderingIntentMap[] = {
    kLeftToPrinter, {"Saturation", 1}, {"AbsoluteColorimetric", 3}, {"RelativeColorimetric", 2}, {"Perceptual", 4},
    {"Pure", 5}, {"Automatic", 6}};
constexpr KeywordRow ZUMTOnOffMap[] = {kLeftToPrinter, {"Off", 2}, {"On", 1}};
constexpr KeywordRow ZUMTDestinationProfileMap[] = {kLeftToPrinter, {"SystemSpecified", 1}};
constexpr KeywordRow ZUMTRGBProfileMap[] = {
    kLeftToPrinter, {"OrvelRGB", 1}, {"OrvelRGBGamma1", 2}, {"AdobeRGB", 6}, {"sRGB", 4}, {"SMPTE240M", 3}};
// The digits in a keyword are not its value: "JapanColor2001Type1" gives 8 and
// "JapanColor2001Type4" gives 11.
constexpr KeywordRow ZUMTCMYKProfileMap[] = {
    kLeftToPrinter, {"Commercial", 14}, {"FOGRAGlossCoated", 4}, {"FOGRAMatteCoated", 5}, {"FOGRAUncoated", 6},
    {"FOGRAWebOffset", 12}, {"FOGRAPlus", 13}, {"JapanColor2001Plus", 7}, {"JapanColor2001Type1", 8},
    {"JapanColor2001Type2", 9}, {"JapanColor2001Type3", 10}, {"JapanColor2001Type4", 11}, {"Native", 1},
    {"SwopCoated", 2}, {"SwopPlus", 15}};

// clang-format on
