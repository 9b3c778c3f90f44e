// A stock as a job ticket's medium.
#include "jobticket/PageDimensions.h"
#include "jobticket/Settings.h"
#include "jobticket/export/groups/Groups.h"
#include "services/settings/SettingMap.h"
#include "stock/MediaKeywords.h"
#include "stock/StockValues.h"

namespace {

// Describes a stock as the medium of a job ticket. FillMediaData gathers a _MEDIADATA record from
// the stock's dictionary, and WriteZUmtMedia writes it. The stock type is looked up in
// kMediaTypes, and what that row implies about weight, holes, tooth and coating wins over the
// stock's own settings. An inserter source or a paper known by name alone cuts the writing short,
// so the other fields then go unused.
constexpr size_t kLongestCustomName = 30;  // bytes
// Serves both the punched stock type and the punched setting, so the two give the same count.
constexpr SInt32 kHolesOfPunchedStock = 3;
// Makes WriteCoating put "none" on the front and the coating on the back.
constexpr SInt32 kCoatedBackOnly = 4;

// The element that says what kind of sheet it is.
struct MediaKind {
    // Stays NULL when the stock type is not in the table, and WriteKind then writes nothing.
    const char* tag = nullptr;
    const char* keyword = nullptr;  // NULL: it has a name
    // Lets WriteKind write the order count; for other kinds the stock's count is read but not
    // written.
    bool hasOrderCount = false;
};

constexpr MediaKind kStationery{"media-type", "stationery"};
constexpr MediaKind kLabels{"media-type", "labels"};
constexpr MediaKind kPreCutTabs{"media-type", "pre-cut-tabs", true};
constexpr MediaKind kTabStock{"media-type", "tab-stock", true};
constexpr MediaKind kNamed{"media-type", nullptr, true};

// A stock type, and what else it says about the sheet.
struct MediaType {
    SInt32 stockType = kUnset;
    MediaKind kind = {};
    const char* name = nullptr;  // NULL: the stock's custom type
    // Empty means that the type says nothing about the weight, and the stock's own setting is
    // used. The same holds for holeCount and tooth.
    std::optional<SInt32> weight = {};
    bool isGlossy = false;
    std::optional<SInt32> holeCount = {};
    std::optional<SInt32> tooth = {};
};

// g/m2
constexpr SInt32 kHeavy = 141;
constexpr SInt32 kExtraHeavy = 219;
constexpr SInt32 kExtraHeavyPlus = 229;

constexpr bool kGlossy = true;
// Each reloaded type has the weight and gloss of its ordinary counterpart, but is written under
// this name instead of the stationery keyword.
constexpr char kReloaded[] = "stationery2";

// Most rows are filled by position, so the order of the fields in MediaType matters. For example,
// kStockTypeHeavyGlossy gives stationery, no name, 219 g/m2 and glossy. A type should have one
// row, since the search stops at the first match.
constexpr MediaType kMediaTypes[] = {
    {kStockTypePlain, kStationery},
    {kStockTypeTransparency, {"media-type", "transparency"}},
    {kStockTypePrePrinted, {"media-pre-printed", "pre-printed"}},
    {kStockTypePreCutTab, kPreCutTabs},
    {kStockTypeFullCutTab, {"media-type", "full-cut-tabs"}},
    {kStockTypeOrdered, kNamed},
    {kStockTypeCustom, kNamed},
    {kStockTypeEnvelope, {"media-type", "envelope"}},
    {kStockTypeLabels, kLabels},
    {kStockTypeRecycled, {"media-recycled", "standard"}},
    {.stockType = kStockTypePunched, .kind = kStationery, .holeCount = kHolesOfPunchedStock},
    {kStockTypeCardStock, kStationery, nullptr, kHeavy},
    {kStockTypeBond, {"media-type", "bond"}},
    {kStockTypeLetterhead, {"media-pre-printed", "letter-head"}},
    {kStockTypeCustom1, kNamed, "Custom1"},
    {kStockTypeCustom1 + 1, kNamed, "Custom2"},
    {kStockTypeCustom1 + 2, kNamed, "Custom3"},
    {kStockTypeCustom1 + 3, kNamed, "Custom4"},
    {kStockTypeCustom1 + 4, kNamed, "Custom5"},
    {kStockTypeCustom1 + 5, kNamed, "Custom6"},
    {kStockTypeCustom7, kNamed, "Custom7"},
    {kStockTypeOther, {"media-type", "other"}},
    {kStockTypeSystemDefault, kNamed, ""},
    {kStockTypeTabStock, kTabStock},
    {kStockTypeHeavyLabels, kLabels, nullptr, kExtraHeavy},
    {kStockTypeCardStockReloaded, kNamed, kReloaded, kHeavy},
    {kStockTypeExtraHeavy, kStationery, nullptr, kExtraHeavy},
    {kStockTypeExtraHeavyReloaded, kNamed, kReloaded, kExtraHeavy},
    {kStockTypeLightGlossy, kStationery, nullptr, {}, kGlossy},
    {kStockTypeLightGlossyReloaded, kNamed, kReloaded, {}, kGlossy},
    {kStockTypeHeavyGlossy, kStationery, nullptr, kExtraHeavy, kGlossy},
    {kStockTypeHeavyGlossyReloaded, kNamed, kReloaded, kExtraHeavy, kGlossy},
    {kStockTypeHeavyTabStock, kPreCutTabs, nullptr, kExtraHeavyPlus},
    {kStockTypeExtraHeavyPlus, kStationery, nullptr, kExtraHeavyPlus},
    {kStockTypeExtraHeavyPlusReloaded, kNamed, kReloaded, kExtraHeavyPlus},
    {kStockTypeExtraHeavyGlossy, kStationery, nullptr, kExtraHeavyPlus, kGlossy},
    {kStockTypeExtraHeavyGlossyReloaded, kNamed, kReloaded, kExtraHeavyPlus, kGlossy},
    {kStockTypeExtraHeavyLabels, kLabels, nullptr, kExtraHeavyPlus},
    {.stockType = kStockTypeRough, .kind = kStationery, .tooth = kFinishRough},
    {kStockTypeArchival, kStationery, nullptr, kHeavy},
};

// The codes are those of the finish setting, so a tooth implied by the type and one read from the
// stock go through the same table.
constexpr KeywordRow kTeeth[] = {
    {"fine", kFinishSmooth}, {"medium", kFinishRegular}, {"coarse", kFinishRough}, {"semi-coarse", kFinishSemiRough}};
constexpr KeywordRow kGrains[] = {{"y-grain", kGrainLong}, {"x-grain", kGrainShort}};
// Unpunched stock gives a count of 0, which is not the same as having no count.
constexpr CodeRow kHoleCounts[] = {{kStockNotPunched, 0}, {kStockPunched, kHolesOfPunchedStock}};

struct _MEDIADATA {
    bool comesFromInserter = false;
    std::string mediaKey;  // a named paper, which says it all
    MediaKind kind;
    std::optional<std::string> typeName;
    std::optional<SInt32> orderCount;
    std::optional<SInt32> weight;
    std::optional<std::string> description;
    std::optional<SInt32> holeCount;
    // Keyword and name are found separately, and both are written under media-color.
    const char* colorKeyword = nullptr;
    std::optional<std::string> colorName;
    Dimensions size;
    std::optional<SInt32> sidesCoated;
    std::optional<SInt32> coatingType;
    std::optional<SInt32> tooth;
    std::optional<SInt32> grain;
};

// A missing text is read as an empty one, so CutName is handed a string either way.
std::optional<std::string> CustomName(DictionaryView stock, const char* key)
{
    return CutName(stock.string(key).value_or(""), kLongestCustomName);
}

// Each side comes from the paper table if its entry there is not 0, and otherwise from the stock.
// A row with width 0 and length 500 takes x from the stock and y as 500.
void FillMediaSize(_MEDIADATA& media, DictionaryView stock)
{
    const _PaperSizeSettingMap* paper = FindPaperSize(stock.integer(StockKey::kSize).value_or(kUnset));
    const SInt32 x = paper && paper->width ? paper->width : stock.integer(StockKey::kWidth).value_or(kUnset);
    const SInt32 y = paper && paper->length ? paper->length : stock.integer(StockKey::kLength).value_or(kUnset);
    // Both sides must be set and at least one must not be 0. Otherwise the page's dimensions are
    // used in place of the stock's.
    const bool isKnown = x != kUnset && y != kUnset && (x != 0 || y != 0);
    media.size = isKnown ? Dimensions{x, y} : DimensionsOfPage();
}

void FillMediaColor(_MEDIADATA& media, DictionaryView stock)
{
    const SInt32 color = stock.integer(StockKey::kColor).value_or(kUnset);
    media.colorKeyword = KeywordForValue(kMediaColors, color);
    // A custom colour is named by the stock's own text, any other by the name table if it has the
    // code.
    if (color == kStockColorCustom)
        media.colorName = CustomName(stock, StockKey::kCustomColor);
    else if (const char* name = KeywordForValue(kMediaColorNames, color))
        media.colorName = name;
}

// An unknown or missing type returns early with only the order count filled, leaving the rest to
// the stock's settings.
void FillMediaType(_MEDIADATA& media, DictionaryView stock)
{
    media.orderCount = GivenSetting(stock, StockKey::kModulus);
    const auto type =
        std::ranges::find(kMediaTypes, stock.integer(StockKey::kType).value_or(kUnset), &MediaType::stockType);
    if (type == std::end(kMediaTypes))
        return;

    media.kind = type->kind;
    // Only a kind without a keyword gets a name. The ordered and custom types have no name in
    // their rows, so theirs is the stock's custom type.
    if (!type->kind.keyword)
        media.typeName = type->name ? type->name : CustomName(stock, StockKey::kCustomType);
    media.weight = type->weight;
    media.holeCount = type->holeCount;
    media.tooth = type->tooth;
    // Glossy stock counts as coated on one side, so WriteCoating gives the front the gloss coating
    // and the back "none".
    if (type->isGlossy) {
        media.sidesCoated = kCoatedOneSide;
        media.coatingType = kCoatingGloss;
    }
}

// FillMediaType must run before the fallbacks below, which fill only what it left empty.
_MEDIADATA FillMediaData(DictionaryView stock)
{
    _MEDIADATA media;
    media.comesFromInserter = stock.integer(StockKey::kSource) == kStockSourceInserter;
    if (stock.boolean(StockKey::kCustomNameOnly) == true)
        media.mediaKey = stock.string(StockKey::kCustomName).value_or("");
    FillMediaSize(media, stock);
    FillMediaColor(media, stock);
    FillMediaType(media, stock);
    media.description = stock.string(StockKey::kDescription);
    media.grain = GivenSetting(stock, StockKey::kGrain);

    // What the type implies comes first.
    if (!media.weight)
        media.weight = GivenSetting(stock, StockKey::kWeight);
    // A punched type keeps its 3 holes even if the stock's setting says it is not punched.
    if (!media.holeCount)
        media.holeCount = Translate(kHoleCounts, stock.integer(StockKey::kPunched));
    if (!media.tooth)
        media.tooth = GivenSetting(stock, StockKey::kFinish);
    // Sides and coating are taken as a pair, so the gloss of a type is never combined with the
    // stock's own number of sides.
    if (!media.sidesCoated) {
        media.sidesCoated = GivenSetting(stock, StockKey::kSidesCoated);
        media.coatingType = GivenSetting(stock, StockKey::kCoatingType);
    }
    return media;
}

// Keyword and name share one tag, and FillMediaType sets a name only where the keyword is NULL, so
// the kind is not stated twice.
void WriteKind(const ZUmtWriteContext& out, const _MEDIADATA& media)
{
    if (!media.kind.tag)
        return;
    out.keyword(media.kind.tag, media.kind.keyword);
    out.name(media.kind.tag, media.typeName);
    if (media.kind.hasOrderCount)
        out.integer("media-order-count", media.orderCount);
}

void WriteSize(const ZUmtWriteContext& out, Dimensions size)
{
    // A size with one side 0 passes FillMediaSize but is left out here, since both dimensions are
    // needed.
    if (size.x == 0 || size.y == 0)
        return;
    const auto members = out.collection("media-size");
    members.integer("x-dimension", static_cast<UInt32>(size.x));
    members.integer("y-dimension", static_cast<UInt32>(size.y));
}

// Without a number of sides neither coating is written. Uncoated gives "none" twice, one side
// gives the front the coating, back only gives it to the back, and any other number gives it to
// both.
void WriteCoating(const ZUmtWriteContext& out, const _MEDIADATA& media)
{
    if (!media.sidesCoated)
        return;
    const SInt32 sides = *media.sidesCoated;
    const char* coating = KeywordForValue(kMediaCoatings, media.coatingType.value_or(kUnset));
    out.keyword("media-front-coating", sides == kUncoated || sides == kCoatedBackOnly ? "none" : coating);
    out.keyword("media-back-coating", sides == kUncoated || sides == kCoatedOneSide ? "none" : coating);
}

void WriteZUmtMedia(const ZUmtWriteContext& out, const _MEDIADATA& media)
{
    // Sheets from the inserter are stated by this one keyword, without a media-col.
    if (media.comesFromInserter)
        return out.keyword("media", "post-fuser-inserter");

    const auto members = out.collection("media-col");
    // A named paper is written by its key alone, so size, weight and colour are left out even if
    // the stock has them.
    if (!media.mediaKey.empty())
        return members.name("media-key", media.mediaKey);

    WriteKind(members, media);
    members.integer("media-weight-metric", media.weight);
    members.name("media-description", media.description);
    members.integer("media-hole-count", media.holeCount);
    members.keyword("media-color", media.colorKeyword);
    members.name("media-color", media.colorName);
    WriteSize(members, media.size);
    WriteCoating(members, media);
    // An absent tooth or grain is looked up as kUnset, which is meant to match no row.
    members.keyword("media-tooth", KeywordForValue(kTeeth, media.tooth.value_or(kUnset)));
    members.keyword("media-grain", KeywordForValue(kGrains, media.grain.value_or(kUnset)));
}

}  // namespace

// An absent stock still goes through the whole path: its settings read as not given, and the size
// falls back to the page's dimensions.
void WriteZUMTStock(const ZUmtWriteContext& out, DictionaryView stock)
{
    WriteZUmtMedia(out, FillMediaData(stock));
}
