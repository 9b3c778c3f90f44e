// The choice keywords of PPD options, and the setting values that they stand for. Where a keyword or a value stands
// twice in a table, the first row counts.
#include "services/ppd/PPD.h"
#include "services/settings/SettingMap.h"

namespace {

// clang-format off
constexpr KeywordRow BannerPageMap[] = {{"True", 1}, {"False", 0}};
constexpr KeywordRow ORVGrayLineMap[] = {{"PrinterDefault", 0}, {"Automatic", 1}, {"PureBlack", 2}, {"Composite", 3}};
// None is 0 here but 1 in PPDDuplexMap and 2 in DraftModeMap, so a number can be read only
// together with its option.
constexpr KeywordRow RequestOffsetMap[] = {{"EndOfSet", 1}, {"None", 0}};
// False is 1 and True is 2, unlike the 0 and 1 of BannerPageMap. Both are nonzero, so the value
// does not work as a flag.
constexpr KeywordRow JCLTrueGrayGraphicsMap[] = {{"False", 1}, {"True", 2}};
constexpr KeywordRow JCLTrueGrayImagesMap[] = {{"False", 1}, {"True", 2}};
// The value is the signed step itself: Lighten3 is -3, Normal 0 and Darken3 3.
constexpr KeywordRow LightenDarkenMap[] = {
    {"Lighten5", -5}, {"Lighten4", -4}, {"Lighten3", -3}, {"Lighten2", -2}, {"Lighten1", -1}, {"Normal", 0},
    {"Darken1", 1}, {"Darken2", 2}, {"Darken3", 3}, {"Darken4", 4}, {"Darken5", 5},
};
constexpr KeywordRow PPDDuplexMap[] = {{"None", 1}, {"DuplexNoTumble", 2}, {"DuplexTumble", 3}};
constexpr KeywordRow JCLPrintQualityMap[] = {
    {"TonerSaver", 1}, {"Standard", 2}, {"Enhanced", 3}, {"HighSpeed", 4}, {"HighQuality", 5}, {"HighResolution", 6},
};
constexpr KeywordRow OVRGBColorSpaceMap[] = {{"OrvelRGB", 1}, {"sRGB", 2}, {"AppleRGB", 3}, {"AdobeRGB", 4}};
constexpr KeywordRow OVCMYKColorSpaceMap[] = {
    {"SNAP", 1}, {"SWOP", 2}, {"EuroScale", 3}, {"Commercial", 4}, {"JapanColor", 5},
};
// Standard is 6 here, 2 in JCLPrintQualityMap and 1 in MediaTypeMap; the tables are independent
// even where their keywords agree.
constexpr KeywordRow JCLColorCorrectionMap[] = {
    {"Auto", 1}, {"sRGB", 2}, {"BlackWhite", 3}, {"Tonalyx", 4}, {"None", 5}, {"Standard", 6},
};
// The numbers have gaps. A value between them, such as 2, has no keyword, and
// PPDChoiceForTicketValue answers it with an empty text.
constexpr KeywordRow OVFoldMap[] = {
    {"None", 1}, {"C", 19}, {"Z", 20}, {"ZFoldHalfSheet", 36}, {"BiFold", 43}, {"BiFoldStaple", 53},
};
constexpr KeywordRow OVPunchMap[] = {
    {"None", 1}, {"HolePunch", 2}, {"2HolePunch", 3}, {"3HolePunch", 4}, {"4HolePunch", 5},
};
constexpr KeywordRow OVStapleMap[] = {
    {"None", 1}, {"SinglePortrait", 5}, {"DualLandscape", 10}, {"MultipleStaples", 54},
};
// Draft is the lower number and None is 2, so test for the exact value and not for nonzero.
constexpr KeywordRow DraftModeMap[] = {{"None", 2}, {"Draft", 1}};
constexpr KeywordRow PPDOutputOptionMap[] = {{"True", 1}, {"False", 0}};
// The numbers do not follow the resolution: 200x200dpi is 5 and 1200x1200dpi is 4. Comparing
// values does not compare sharpness.
constexpr KeywordRow PPDResolutionMap[] = {
    {"200x100dpi", 6}, {"200x200dpi", 5}, {"300x300dpi", 1}, {"600x600dpi", 2}, {"1200x600dpi", 3}, {"1200x1200dpi", 4},
    {"1800x1800dpi", 7},
};
constexpr KeywordRow ColorModeMap[] = {{"Grayscale", 1}, {"Color", 2}};
// Trays 1 to 6 stand for their own numbers. Auto is 0, a real setting that must not be taken for a
// missing one. Four options in MainKeywordMap use this table, so a change here reaches the paper
// source, both cover sheets and the slip sheet source.
constexpr KeywordRow InputSlotMap[] = {
    {"Auto", 0}, {"Tray1", 1}, {"Tray2", 2}, {"Tray3", 3}, {"Tray4", 4}, {"Tray5", 5}, {"Tray6", 6}, {"Bypass", 100},
};
constexpr KeywordRow FeedEdgeMap[] = {{"LongEdge", 1}, {"ShortEdge", 2}};
constexpr KeywordRow SlipSheetMap[] = {{"None", 1}, {"Blank", 2}, {"Printed", 3}};
// Upper, Center and Bottom all read as 5, but 5 turns back into Upper, the first of them.
// Reordering such rows changes which keyword goes out for a value. PrinterDefault carries kUnset
// instead of a number of its own.
constexpr KeywordRow OutputBinMap[] = {
    {"Auto", 1}, {"Side", 3}, {"Top", 2}, {"TopTray", 18}, {"Stacker", 4}, {"TopTrayHCS", 16}, {"StackerTrayHCS", 17},
    {"Upper", 5}, {"Lower", 6}, {"Booklet", 7}, {"Middle", 11}, {"Middle2", 15}, {"PrinterDefault", kUnset},
    {"Center", 5}, {"Bottom", 5}, {"EnvFolder", 13}, {"SBM", 14}, {"CentreTray1", 24}, {"CentreTray2", 25},
    {"RightTopTray", 26}, {"RightMiddleTray", 27}, {"Finisher", 23},
};
// Custom1 to Custom7 are 15 to 21 here and in MediaTypeMap, but other numbers differ: 22 is
// Unspecified in this table and Other in that one.
constexpr KeywordRow MediaColorMap[] = {
    {"PrinterDefaultColor", 23}, {"Buff", 7}, {"Blue", 2}, {"Clear", 6}, {"Gray", 12}, {"Green", 4}, {"Ivory", 11},
    {"Orange", 13}, {"Other", 14}, {"Pink", 5}, {"Red", 9}, {"White", 1}, {"Yellow", 3}, {"Goldenrod", 8},
    {"Unspecified", 22}, {"Custom1", 15}, {"Custom2", 16}, {"Custom3", 17}, {"Custom4", 18}, {"Custom5", 19},
    {"Custom6", 20}, {"Custom7", 21},
};
// Serves MediaType and OVSlipSheetType alike, so both options understand the same keywords. Rows
// are not sorted by number, so look through the whole table before giving out a new one.
constexpr KeywordRow MediaTypeMap[] = {
    {"SystemDefault", 23}, {"Transparency", 2}, {"Labels", 9}, {"Punched", 11}, {"Recycled", 10}, {"PrePrinted", 3},
    {"Bond", 13}, {"Letterhead", 14}, {"TabStock", 24}, {"Envelopes", 8}, {"Other", 22}, {"Custom1", 15},
    {"Custom2", 16}, {"Custom3", 17}, {"Custom4", 18}, {"Custom5", 19}, {"Custom6", 20}, {"Custom7", 21},
    {"Standard", 1}, {"CardStock", 12}, {"Archive", 45}, {"CardStock2", 26}, {"CardStock", 43}, {"CardStockF", 43},
    {"HeavyweightLabels", 25}, {"ExtraHeavyweight", 27}, {"ExtraHeavyweight2", 28}, {"LightGlossy", 29},
    {"LightGlossy2", 30}, {"LightGlossyF", 44}, {"HeavyGlossy", 31}, {"HeavyGlossy2", 32}, {"HeavyTabStock", 33},
    {"Unspecified", 34}, {"ExtraHeavyPlus", 35}, {"ExtraHeavyPlus2", 36}, {"ExtraHeavyGlossy", 37},
    {"ExtraHeavyGlossy2", 38}, {"ExtraHeavyLabels", 39}, {"Rough", 40}, {"Standard2", 41}, {"Light", 42},
    {"Postcard", 46}, {"GlossCoating", 47}, {"GlossCoatingReloaded", 48}, {"HeavyWeightGlossCoating", 49},
    {"HeavyWeightGlossCoatingReloaded", 51}, {"ExtraHeavyWeightGlossReloaded", 50},
};
// Similar names are separate sizes: A4 is 4, A4Cover 7 and A4Tab 203. The second 3x5 row repeats
// the first one's 80, so either gives the same answer.
constexpr KeywordRow PageSizeMap[] = {
    {"Letter", 1}, {"Legal", 2}, {"Tabloid", 3}, {"A4", 4}, {"A3", 5}, {"FanFoldGermanLegal", 16}, {"8.5x13", 12},
    {"3x5", 80}, {"Officio", 78}, {"Statement", 17}, {"A5", 18}, {"A6", 40}, {"Executive", 21}, {"B5", 6},
    {"A4Cover", 7}, {"A4Tab", 203}, {"9x11", 8}, {"9x11L", 82}, {"B4", 14}, {"5x7", 41}, {"B6", 42}, {"8x10", 10},
    {"GovernmentLetter", 83}, {"4x6Pcard", 43}, {"114x152Pcard", 81}, {"EnvMonarch", 44}, {"Env9", 77}, {"Env10", 45},
    {"EnvDL", 46}, {"EnvC5", 20}, {"JISB5", 55}, {"JISB4", 56}, {"JISB6", 57}, {"SpanishFolio", 22}, {"EnvC4", 58},
    {"4x6", 59}, {"100x148Postcard", 60}, {"148x200Postcard", 61}, {"TabloidExtra", 11}, {"12x19", 71}, {"13x19", 66},
    {"SRA3", 15}, {"220x330", 24}, {"815", 23}, {"16K", 29}, {"8K1", 67}, {"16K1", 68}, {"EnvB5", 73}, {"Env6x9", 25},
    {"Env9x12", 26}, {"EnvC6", 74}, {"OV11x15", 63}, {"EnvChou3", 69}, {"5p5x7", 76}, {"OV6x9", 62}, {"3x5", 80},
    {"Custom", 75},
};
// clang-format on

constexpr struct {
    // Compared exactly, including case, and written without the asterisk that starts a keyword in
    // a PPD file.
    std::string_view option;
    KeywordMap choices;
} MainKeywordMap[] = {
    {"JCLBanner", BannerPageMap},
    {"ORVGrayline", ORVGrayLineMap},
    {"Jog", RequestOffsetMap},
    {"JCLTrueGrayGraphics", JCLTrueGrayGraphicsMap},
    {"JCLTrueGrayImages", JCLTrueGrayImagesMap},
    {"OVImageQuality", LightenDarkenMap},
    {"MediaColor", MediaColorMap},
    {"MediaType", MediaTypeMap},
    {"Duplex", PPDDuplexMap},
    {"JCLPrintQuality", JCLPrintQualityMap},
    {"JCLRGBColorSpace", OVRGBColorSpaceMap},
    {"JCLCMYKColorSpace", OVCMYKColorSpaceMap},
    {"JCLColorCorrection", JCLColorCorrectionMap},
    {"PageSize", PageSizeMap},
    {"OutputBin", OutputBinMap},
    {"OVFold", OVFoldMap},
    {"OVPunch", OVPunchMap},
    {"StapleLocation", OVStapleMap},
    {"OVEconomode", DraftModeMap},
    {"OVOutputOption", PPDOutputOptionMap},
    {"Resolution", PPDResolutionMap},
    {"OVColorMode", ColorModeMap},
    {"InputSlot", InputSlotMap},
    {"OVFeedEdge", FeedEdgeMap},
    {"OVFrontCoverSheet", InputSlotMap},
    {"OVBackCoverSheet", InputSlotMap},
    {"OVSlipSheetSource", InputSlotMap},
    {"OVSlipSheetPrint", SlipSheetMap},
    {"OVSlipSheetType", MediaTypeMap},
};

// An option without a row in MainKeywordMap gets an empty map, in which neither lookup finds a
// match. A new table therefore has no effect until a row here names it.
KeywordMap ChoicesOf(std::string_view option)
{
    for (const auto& row : MainKeywordMap) {
        if (row.option == option)
            return row.choices;
    }
    return {};
}

}  // namespace

// For Resolution, 2 gives 600x600dpi, while 9 is in no row and gives an empty text, not a null
// pointer.
std::string_view PPDChoiceForTicketValue(std::string_view option, SInt32 value)
{
    const char* choice = KeywordForValue(ChoicesOf(option), value);
    return choice ? choice : "";
}

// Keeps an unknown choice apart from every number: for InputSlot, Auto gives 0 and Tray7 gives no
// value. Callers that must tell the two cases apart use this one.
std::optional<SInt32> PPDFindTicketValue(std::string_view option, std::string_view choice)
{
    return ValueForKeyword(ChoicesOf(option), choice);
}

// Folds the missing case into a plain number for callers that store an SInt32: for InputSlot,
// Tray2 gives 2 and Tray7 gives -1.
SInt32 PPDTicketValueForChoice(std::string_view option, std::string_view choice)
{
    return PPDFindTicketValue(option, choice).value_or(kPPDUnknownChoice);
}
