/*
 * Pairs the text keys of the paper menus with the codes that a stock stores, one table for each
 * attribute, and publishes the tables as setting maps. A map serves in both directions: a dialog
 * fills a pop-up from it, then looks up a stock's code in it to choose the item to show. Row order
 * is therefore visible to the user, and a code without a row cannot be shown by name. The
 * PrinterDefault rows carry kUnset, the same value a stock has for an attribute that nobody has
 * chosen.
 */
#include "stock/StockMaps.h"

#include "stock/StockValues.h"

namespace {

// The rows follow the menu and not the codes, so a new size goes where the user should see it. The
// last row only marks a custom size; its width and length are kept apart, in the stock.
constexpr _SettingMap kSizes[] = {
    {"PrinterDefault", kUnset},
    {"LetterStockSize", kStockSizeLetter},
    {"LegalStockSize", kStockSizeLegal},
    {"TabloidStockSize", kStockSizeTabloid},
    {"Postcard (4 x 6\")", 59},
    {"Postcard (5 x 7\")", 41},
    {"Statement (5.5 x 8.5\")", 17},
    {"Postcard (6 x 9\")", 62},
    {"Executive (7.25 x 10.5\")", 21},
    {"StockSize8x10", 10},
    {"StockSize8.5x13", 12},
    {"StockSize9x11", 8},
    {"11 x 15\"", 63},
    {"Oversize Tabloid (12 x 18\")", 11},
    {"12.6 x 19.2\"", 64},
    {"13 x 18\"", 65},
    {"13 x 19\"", 66},
    {"A4StockSize", kStockSizeA4},
    {"A3StockSize", kStockSizeA3},
    {"A5 (148 x 210 mm)", 18},
    {"A6 (105 x 148 mm)", 40},
    {"JIS B4 (257 x 364 mm)", 56},
    {"JIS B5 (182 x 257 mm)", 55},
    {"JIS B6 (128 x 182 mm)", 57},
    {"223x297StockSize", 7},
    {"Postcard (100 x 148 mm)", 60},
    {"Postcard (148 x 200 mm)", 61},
    {"SRA3 (320 x 450 mm)", 15},
    {"8K (267 x 388 mm)", 23},
    {"8K (270 x 390 mm)", 67},
    {"16K (194 x 267 mm)", 29},
    {"16K (195 x 270 mm)", 68},
    {"215 x 315 mm", 22},
    {"226 x 310 mm", 35},
    {"328 x 453 mm", 72},
    {"Envelope (120 x 235 mm)", 69},
    {"Custom...", kStockSizeCustom},
};

constexpr _SettingMap kTypes[] = {
    {"PrinterDefault", kUnset},
    {"StockTypePlain", kStockTypePlain},
    {"StockTypeTransparency", kStockTypeTransparency},
    {"Recycled", kStockTypeRecycled},
    {"Labels", kStockTypeLabels},
    {"StockTypePrePrinted", kStockTypePrePrinted},
    {"StockTypePrecutTab", kStockTypePreCutTab},
    {"StockTypeFullCutTab", kStockTypeFullCutTab},
    {"StockTypeOrdered", kStockTypeOrdered},
    {"StockTypeCustom...", kStockTypeCustom},
};

// Repeats the menu's rows and adds the envelope, so a type added to kTypes belongs here as well.
// The custom types count up from kStockTypeCustom1, which is 15: the second is 16, the sixth 20,
// and kStockTypeCustom7 is 21.
constexpr _SettingMap kCompleteTypes[] = {
    {"PrinterDefault", kUnset},
    {"StockTypePlain", kStockTypePlain},
    {"StockTypeTransparency", kStockTypeTransparency},
    {"Recycled", kStockTypeRecycled},
    {"Labels", kStockTypeLabels},
    {"StockTypePrePrinted", kStockTypePrePrinted},
    {"StockTypePrecutTab", kStockTypePreCutTab},
    {"StockTypeFullCutTab", kStockTypeFullCutTab},
    {"Envelope", kStockTypeEnvelope},
    {"StockTypeOrdered", kStockTypeOrdered},
    {"StockTypeCustom...", kStockTypeCustom},
    // What else a printer's paper list may bring.
    {"StockTypeBond", kStockTypeBond},
    {"StockTypeLetterhead", kStockTypeLetterhead},
    {"StockTypeTabStock", kStockTypeTabStock},
    {"StockTypeOther", kStockTypeOther},
    {"StockTypeCustom1", kStockTypeCustom1},
    {"StockTypeCustom2", kStockTypeCustom1 + 1},
    {"StockTypeCustom3", kStockTypeCustom1 + 2},
    {"StockTypeCustom4", kStockTypeCustom1 + 3},
    {"StockTypeCustom5", kStockTypeCustom1 + 4},
    {"StockTypeCustom6", kStockTypeCustom1 + 5},
    {"StockTypeCustom7", kStockTypeCustom7},
};

// Ivory has code 11 but stands eighth, so a position must not be taken for a code.
constexpr _SettingMap kColors[] = {
    {"PrinterDefault", kUnset},
    {"StockColorWhite", kStockColorWhite},
    {"StockColorBlue", kStockColorBlue},
    {"StockColorYellow", kStockColorYellow},
    {"StockColorGreen", kStockColorGreen},
    {"StockColorPink", kStockColorPink},
    {"StockColorClear", kStockColorClear},
    {"Ivory", kStockColorIvory},
    {"Gray", kStockColorGray},
    {"StockColorBuff", kStockColorBuff},
    {"StockColorGoldenrod", kStockColorGoldenrod},
    {"StockColorRed", kStockColorRed},
    {"Orange", kStockColorOrange},
    {"StockColorCustom...", kStockColorCustom},
};

// The values are the weights themselves, in g/m2. kStockWeightCustom is 1, well below the lowest
// weight of 52, and so cannot be mistaken for one.
constexpr _SettingMap kWeights[] = {
    {"PrinterDefault", kUnset},        {"60", 60}, {"75", 75}, {"90", 90}, {"120", 120}, {"150", 150},
    {"Custom...", kStockWeightCustom},
};

constexpr _SettingMap kPunched[] = {
    {"StockPunchedNo", kStockNotPunched},
    {"StockPunchedYes", kStockPunched},
    {"PrinterDefault", kUnset},
};

// Uncoated and PrinterDefault differ in a ticket, although neither counts as a coating: asTicket
// writes an entry for the first and none for the second.
constexpr _SettingMap kSidesCoated[] = {
    {"PrinterDefault", kUnset},
    {"Uncoated", kUncoated},
    {"One Sided", kCoatedOneSide},
    {"Two Sided", kCoatedBothSides},
};

// There is no PrinterDefault row, since a stock's coating type starts as gloss. A dialog needs its
// own way to show that no coating applies.
constexpr _SettingMap kCoatings[] = {
    {"Gloss", kCoatingGloss}, {"High Gloss", kCoatingHighGloss}, {"Semi-Gloss", kCoatingSemiGloss},
    {"Satin", kCoatingSatin}, {"Matte", kCoatingMatte},
};

constexpr _SettingMap kFinishes[] = {
    {"PrinterDefault", kUnset},
    {"Smooth", kFinishSmooth},
    {"Regular", kFinishRegular},
    {"Rough", kFinishRough},
};

// Semi-rough has the highest code, 4, but is listed by texture, between regular (2) and rough (3).
constexpr _SettingMap kCompleteFinishes[] = {
    {"PrinterDefault", kUnset},       {"Smooth", kFinishSmooth}, {"Regular", kFinishRegular},
    {"Semi-Rough", kFinishSemiRough}, {"Rough", kFinishRough},
};

constexpr _SettingMap kGrains[] = {
    {"PrinterDefault", kUnset},
    {"Long", kGrainLong},
    {"Short", kGrainShort},
};

// The 0 is no description code. These two rows must keep the order of StockDescriptionItem, whose
// positions 1 and 2 select them.
constexpr _SettingMap kDescriptions[] = {
    {"PrinterDefault", kUnset},
    {"Custom...", 0},
};

}  // namespace

// constinit has the compiler insist on constant initialization, so the maps are ready before any
// dynamic initializer runs, in whichever source file that is.
constinit const SettingMap StockSizeMap = kSizes;
constinit const SettingMap StockTypeMap = kTypes;
constinit const SettingMap CompleteStockTypeMap = kCompleteTypes;
constinit const SettingMap StockColorMap = kColors;
// Shares the menu's rows, so kStockColorOther has no text here either.
constinit const SettingMap CompleteStockColorMap = kColors;
constinit const SettingMap WeightMap = kWeights;
constinit const SettingMap StockPunchedMap = kPunched;
constinit const SettingMap SidesCoatedMap = kSidesCoated;
constinit const SettingMap CoatingTypeMap = kCoatings;
constinit const SettingMap FinishMap = kFinishes;
constinit const SettingMap FinishMap1 = kCompleteFinishes;
constinit const SettingMap GrainMap = kGrains;
constinit const SettingMap StockDescriptionMap = kDescriptions;
