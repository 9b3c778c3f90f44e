// The codes of a stock's attributes, and the keys of its dictionary form. Size codes are in PaperSizes.h.
#pragma once

#include "services/Conventions.h"
#include "services/settings/PaperSizes.h"

enum StockType : SInt32 {
    // Those of the stock menus.
    kStockTypePlain = 1,
    kStockTypeTransparency,
    kStockTypePrePrinted,
    kStockTypePreCutTab,
    kStockTypeFullCutTab,
    kStockTypeOrdered,
    kStockTypeCustom,
    kStockTypeEnvelope,
    kStockTypeLabels,
    kStockTypeRecycled,

    // Those that come only from a PPD or from the printer. "Reloaded" is the second side.
    kStockTypePunched,
    kStockTypeCardStock,
    kStockTypeBond,
    kStockTypeLetterhead,
    kStockTypeCustom1,
    kStockTypeCustom7 = 21,
    kStockTypeOther,
    kStockTypeSystemDefault,
    kStockTypeTabStock,
    kStockTypeHeavyLabels,
    kStockTypeCardStockReloaded,
    kStockTypeExtraHeavy,
    kStockTypeExtraHeavyReloaded,
    kStockTypeLightGlossy,
    kStockTypeLightGlossyReloaded,
    kStockTypeHeavyGlossy,
    kStockTypeHeavyGlossyReloaded,
    kStockTypeHeavyTabStock,
    kStockTypeUnspecified,
    kStockTypeExtraHeavyPlus,
    kStockTypeExtraHeavyPlusReloaded,
    kStockTypeExtraHeavyGlossy,
    kStockTypeExtraHeavyGlossyReloaded,
    kStockTypeExtraHeavyLabels,
    kStockTypeRough,
    kStockTypeArchival = 45,
};

enum StockColor : SInt32 {
    kStockColorWhite = 1,
    kStockColorBlue,
    kStockColorYellow,
    kStockColorGreen,
    kStockColorPink,
    kStockColorClear,
    kStockColorBuff,
    kStockColorGoldenrod,
    kStockColorRed,
    kStockColorCustom,
    kStockColorIvory,
    kStockColorGray,
    kStockColorOrange,
    kStockColorOther,
};

enum StockPunched : SInt32 { kStockNotPunched = 1, kStockPunched };
enum SidesCoated : SInt32 { kUncoated = 1, kCoatedOneSide, kCoatedBothSides };
enum CoatingType : SInt32 { kCoatingGloss = 1, kCoatingHighGloss, kCoatingSemiGloss, kCoatingSatin, kCoatingMatte };
enum StockFinish : SInt32 { kFinishSmooth = 1, kFinishRegular, kFinishRough, kFinishSemiRough };
enum StockGrain : SInt32 { kGrainLong = 1, kGrainShort };

// The other sources are the trays of the covers dialog.
constexpr SInt32 kStockSourceAutomatic = 0;
constexpr SInt32 kStockSourceInserter = 10;

// In the weight menu it asks for a weight; it is never stored.
constexpr SInt32 kStockWeightCustom = 1;
constexpr Range kStockWeightRange{52, 253};  // g/m2
// The tabs of a bank of pre-cut tabs, or the sheets of an ordered sequence.
constexpr Range kModulusRange{1, 254};

namespace StockKey {
constexpr char kSize[] = "Size";
constexpr char kWidth[] = "Width";
constexpr char kLength[] = "Length";
constexpr char kType[] = "Type";
constexpr char kCustomType[] = "CustomType";
constexpr char kModulus[] = "Modulus";
constexpr char kColor[] = "Color";
constexpr char kCustomColor[] = "CustomColor";
constexpr char kWeight[] = "Weight";
constexpr char kPunched[] = "Punched";
constexpr char kDescription[] = "Description";
constexpr char kSidesCoated[] = "SidesCoated";
constexpr char kCoatingType[] = "kCoatingType";
constexpr char kFinish[] = "Finish";
constexpr char kGrain[] = "kGrain";
constexpr char kCustomName[] = "CustomName";
constexpr char kCustomNameOnly[] = "CustomNameOnly";
constexpr char kComment[] = "CustomComment";
constexpr char kSource[] = "Source";
}  // namespace StockKey
