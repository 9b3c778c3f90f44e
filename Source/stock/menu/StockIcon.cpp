/*
 * Turns a stock's type, colour and punched setting into a list of image file names, with the sheet
 * first and its overlays after it. One table lookup each picks the sheet's family and colour,
 * while the mark tables are scanned in full for the type. StockIconLayers appends the marks in a
 * fixed order around the hole overlay, so the order of its steps is the order of the layers.
 * Nothing is drawn here, and no state is kept between calls.
 */
#include "stock/menu/StockIcon.h"

#include "platform/foundation/Format.h"
#include "services/settings/SettingMap.h"

namespace {

// Every other type is a plain sheet.
constexpr KeywordRow kFamilies[] = {
    {"Envelope", kStockTypeEnvelope},
    {"FullCutTab", kStockTypeFullCutTab},
    {"Pre-CutTab", kStockTypePreCutTab},
    {"Pre-CutTab", kStockTypeTabStock},
    {"Pre-CutTab", kStockTypeHeavyTabStock},
    {"Reloaded", kStockTypeCardStockReloaded},
    {"Reloaded", kStockTypeExtraHeavyReloaded},
    {"Reloaded", kStockTypeLightGlossyReloaded},
    {"Reloaded", kStockTypeHeavyGlossyReloaded},
    {"Reloaded", kStockTypeExtraHeavyPlusReloaded},
    {"Reloaded", kStockTypeExtraHeavyGlossyReloaded},
};

// Every other colour is drawn white.
constexpr KeywordRow kColors[] = {
    {"Blue", kStockColorBlue},           {"Yellow", kStockColorYellow}, {"Green", kStockColorGreen},
    {"Pink", kStockColorPink},           {"Clear", kStockColorClear},   {"Buff", kStockColorBuff},
    {"Goldenrod", kStockColorGoldenrod}, {"Red", kStockColorRed},       {"Ivory", kStockColorIvory},
    {"Gray", kStockColorGray},           {"Orange", kStockColorOrange},
};

// These go into the list ahead of the hole overlay and the rows of kMarksOverHoles after it, so
// moving a row to the other table changes its place relative to the holes.
constexpr KeywordRow kMarksUnderHoles[] = {
    {"Recycled", kStockTypeRecycled},
    {"Labels", kStockTypeLabels},
    {"Labels", kStockTypeHeavyLabels},
};

// A type gets each of its rows, in this order.
constexpr KeywordRow kMarksOverHoles[] = {
    {"Pre-Printed", kStockTypePrePrinted},
    {"OrderedStock", kStockTypeOrdered},
    {"Letterhead", kStockTypeLetterhead},
    {"Other", kStockTypeOther},
    {"RoughSurface", kStockTypeRough},
    {"Archival", kStockTypeArchival},
    {"Heavyweight", kStockTypeArchival},
    {"Heavyweight", kStockTypeCardStock},
    {"Heavyweight", kStockTypeExtraHeavy},
    {"Heavyweight", kStockTypeExtraHeavyPlus},
    {"HeavyweightReloaded", kStockTypeCardStockReloaded},
    {"HeavyweightReloaded", kStockTypeExtraHeavyReloaded},
    {"HeavyweightReloaded", kStockTypeExtraHeavyPlusReloaded},
    {"LablesHeavyweight", kStockTypeHeavyLabels},
    {"LablesHeavyweight", kStockTypeExtraHeavyLabels},
    {"LightweightGloss", kStockTypeLightGlossy},
    {"LightweightGlossReloaded", kStockTypeLightGlossyReloaded},
    {"HeavyweightGloss", kStockTypeHeavyGlossy},
    {"HeavyweightGloss", kStockTypeExtraHeavyGlossy},
    {"HeavyweightGlossReloaded", kStockTypeHeavyGlossyReloaded},
    {"HeavyweightGlossReloaded", kStockTypeExtraHeavyGlossyReloaded},
};

// A lookup that gives null falls back to Plain or White. A blue heavy tab stock gives
// Paper_Pre-CutTab-Blue.gif, and a stock whose type and colour are in neither table gives
// Paper_Plain-White.gif.
std::string BasePicture(const Stock& stock)
{
    const char* family = KeywordForValue(kFamilies, stock.type());
    const char* color = KeywordForValue(kColors, stock.color());
    return Format("Paper_%@-%@.gif", family ? family : "Plain", color ? color : "White");
}

}  // namespace

PictureLayers StockIconLayers(const Stock& stock)
{
    const SInt32 type = stock.type();
    PictureLayers layers{BasePicture(stock)};
    const auto addMark = [&](std::string_view name) { layers.push_back(Format("Paper_Overlay-%@.gif", name)); };
    // The scan does not stop at the first match, since one type may have several rows:
    // kStockTypeArchival gets Archival and then Heavyweight.
    const auto addMarksOfType = [&](KeywordMap marks) {
        for (const KeywordRow& mark : marks) {
            if (mark.value == type)
                addMark(mark.keyword);
        }
    };

    addMarksOfType(kMarksUnderHoles);
    // Holes come from the punched setting or from the punched type. As a stock has one type, the
    // envelope overlay is reached only through the setting.
    if (stock.punched() == kStockPunched || type == kStockTypePunched)
        addMark(type == kStockTypeEnvelope ? "HolePunchedEnvelope" : "HolePunched");
    addMarksOfType(kMarksOverHoles);
    if (type == kStockTypeTransparency && stock.color() != kStockColorClear)
        addMark("LightweightGloss");
    // The number is the offset from kStockTypeCustom1 plus one, so that type itself gives Custom1.
    // This relies on the constants of the range being consecutive.
    if (Range{kStockTypeCustom1, kStockTypeCustom7}.contains(type))
        addMark(Format("Custom%d", type - kStockTypeCustom1 + 1));
    return layers;
}
