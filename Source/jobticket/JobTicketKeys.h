// The ticket keys that no panel writes: they come from an imported job ticket and go into an exported one.
// The misspelt ones are stored that way.
#pragma once

#include "platform/Types.h"

constexpr char kOutputColorKey[] = "com.orvel.print.FinishingOutputColor";
constexpr char kLightenDarkenKey[] = "com.orvel.print.LightenDarken";
constexpr char kTonerSaverKey[] = "com.orvel.print.TonerSaver";
constexpr char kAntialiasingKey[] = "com.orvel.print.Antialiasing";
constexpr char kTessimEmulationKey[] = "com.orvel.print.TessimEmulation";
constexpr char kOPISubstitutionKey[] = "com.orvel.print.OPISubsitution";
constexpr char kOPIPrescanKey[] = "com.orvel.print.OPIPrescan";
constexpr char kHighlightColorOptionsKey[] = "com.orvel.print.HighlightColorOptionsJob";
constexpr char kFullColorOptionsKey[] = "com.orvel.print.FullColorOptions";

// Not even the import writes this one; a ticket may bring it along.
constexpr char kBookletFoldStapleKey[] = "com.orvel.print.BookletFoldStaple";
enum BookletFoldStaple : SInt32 { kBookletFoldOnly = 7, kBookletFoldAndStaple };

// Inside a special page.
namespace PageColorKey {
constexpr char kOutputColor[] = "OutputColor";
constexpr char kAntialiasing[] = "Antialiasing";
constexpr char kHighlightColorOptions[] = "HighlightColorOptionsPage";
constexpr char kFullColorOptions[] = "FullColorOptionsPage";
}  // namespace PageColorKey

namespace HighlightColorKey {
constexpr char kPrintingColor[] = "HiglightPrintingColor";
constexpr char kMappingColor[] = "HighlightMappingColor";
// A mixed colour's: each followed by "RGB", true for red, green and blue and false for hue, saturation and value, or
// by the letter of a component.
constexpr char kPrintingComponents[] = "HighlightColorPrinting";
constexpr char kMappingComponents[] = "HighlightColorMapping";
// A numbered colour's.
constexpr char kPrintingNumber[] = "HighlightOrvelPrintingColor";
constexpr char kMappingNumber[] = "HighlightOrvelMappingColor";
constexpr char kMappingAlgorithm[] = "HighlightMappingAlgorithm";
constexpr char kMismatchAction[] = "HighlightMismatchAction";
}  // namespace HighlightColorKey

// A profile is a code or a name.
namespace FullColorKey {
constexpr char kLightness[] = "FCLightness";
constexpr char kContrast[] = "FCContrast";
constexpr char kSaturation[] = "FCSaturation";
constexpr char kColorCast[] = "FCColorCast";  // a dictionary of the next three
constexpr char kCyanRed[] = "FCCyanRed";
constexpr char kMagentaGreen[] = "FCMagentaGreen";
constexpr char kYellowBlue[] = "FCYellowBlue";
constexpr char kTrapping[] = "FCTrapping";
constexpr char kTrapWidthFast[] = "FCTrappingFastDirection";
constexpr char kTrapWidthSlow[] = "FCTrappingSlowDirection";
constexpr char kBlackOverprint[] = "FCBlackOverprint";
constexpr char kToneCurve[] = "FCTRC";
constexpr char kRGBImages[] = "RGBImagesProfile";
constexpr char kRGBTextAndGraphics[] = "RGBTextAndGraphicsProfile";
constexpr char kCMYKImages[] = "CMYKImagesProfile";
constexpr char kCMYKTextAndGraphics[] = "CMYKTextAndGraphicsProfile";
constexpr char kGrayImages[] = "GrayImagesProfile";
constexpr char kGrayTextAndGraphics[] = "GrayTextAndGraphicsProfile";
constexpr char kDestination[] = "DestinationProfile";
constexpr char kImageRendering[] = "ImageRendering";
constexpr char kTextRendering[] = "TextRendering";
constexpr char kGraphicRendering[] = "GraphicRendering";
}  // namespace FullColorKey
