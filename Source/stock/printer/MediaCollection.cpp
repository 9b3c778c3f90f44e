/*
 * Walks an IPP reply and builds one stock from each collection value in it. Members indexes a
 * collection by member name, and StockFromMedium hands that index to the readers of color, type
 * and coating before it takes the holes, weight and size itself. A member that is absent, or of
 * the wrong syntax, reads as nothing, so a color, type, hole count, weight or size that the
 * printer leaves out stays as a new Stock has it. Members only borrows from the reply, which must
 * outlive it.
 */
#include "stock/printer/MediaCollection.h"

#include <cmath>
#include <map>
#include <optional>

#include "platform/foundation/Text.h"
#include "services/System.h"
#include "stock/MediaKeywords.h"

namespace {

constexpr KeywordRow kTypes[] = {
    {"stationery", kStockTypePlain},
    {"transparency", kStockTypeTransparency},
    {"tab-stock", kStockTypeTabStock},
    {"pre-cut-tabs", kStockTypePreCutTab},
    {"full-cut-tabs", kStockTypeFullCutTab},
    {"labels", kStockTypeLabels},
    {"envelope", kStockTypeEnvelope},
    {"other", kStockTypeOther},
    {"bond", kStockTypeBond},
};

constexpr KeywordRow kNumberedCustoms[] = {
    {"custom1", kStockTypeCustom1},     {"custom2", kStockTypeCustom1 + 1}, {"custom3", kStockTypeCustom1 + 2},
    {"custom4", kStockTypeCustom1 + 3}, {"custom5", kStockTypeCustom1 + 4}, {"custom6", kStockTypeCustom1 + 5},
    {"custom7", kStockTypeCustom7},
};

constexpr KeywordRow kPrePrintedTypes[] = {{"pre-printed", kStockTypePrePrinted},
                                           {"letter-head", kStockTypeLetterhead}};
constexpr KeywordRow kRecycledTypes[] = {{"standard", kStockTypeRecycled}};

constexpr Range kPunchedHoleCounts{2, 4};
constexpr double kSizeTolerance = 5;  // points

using Text = std::optional<std::string>;

// An absent keyword matches no row, so callers can pass on what text() gave them unchecked. The
// first matching row wins.
std::optional<SInt32> Find(KeywordMap map, const Text& keyword)
{
    for (const KeywordRow& row : map) {
        if (keyword && CompareIgnoringCase(row.keyword, *keyword) == 0)
            return row.value;
    }
    return std::nullopt;
}

// The members of one collection. One of another syntax than is asked for counts as absent.
class Members {
public:
    explicit Members(ipp_t* collection)
    {
        for (ipp_attribute_t* member = ippFirstAttribute(collection); member; member = ippNextAttribute(collection)) {
            // An attribute without a name, such as the separator between two groups, is skipped,
            // and of two with the same name the later one stays. The key is a view of libcups's
            // own string, not a copy.
            if (const char* name = ippGetName(member))
                members[name] = member;
        }
    }

    Text text(std::string_view name) const
    {
        // A member that is not found is a null pointer, which libcups's getters accept. Before
        // 10.5, a member with two values is read at index 1, past the placeholder, and one with a
        // single value at index 0.
        ipp_attribute_t* member = find(name);
        const char* value = ippGetString(member, valueIndex(member), nullptr);
        return value ? Text(EncodeUTF8(DecodeUTF8(value))) : std::nullopt;
    }

    std::optional<SInt32> integer(std::string_view name) const
    {
        ipp_attribute_t* member = find(name);
        // ippGetInteger gives 0 for an attribute that is no integer, and a hole count of 0 has a
        // meaning of its own, so the syntax is checked first.
        if (ippGetValueTag(member) != IPP_TAG_INTEGER)
            return std::nullopt;
        return ippGetInteger(member, valueIndex(member));
    }

    Members collection(std::string_view name) const
    {
        ipp_attribute_t* member = find(name);
        return Members(ippGetCollection(member, valueIndex(member)));
    }

private:
    ipp_attribute_t* find(std::string_view name) const
    {
        const auto found = members.find(name);
        return found == members.end() ? nullptr : found->second;
    }

    // The libcups of older systems puts a placeholder before a member's value.
    static int valueIndex(ipp_attribute_t* member) { return !RunningOn105OrLater() && ippGetCount(member) > 1; }

    std::map<std::string_view, ipp_attribute_t*> members;
};

void ReadColor(const Members& medium, Stock& stock)
{
    const Text keyword = medium.text("media-color");
    if (!keyword)
        return;
    // A keyword in neither table becomes a custom color, which keeps the printer's own spelling as
    // its name.
    stock.setColor(Find(kMediaColors, keyword).value_or(Find(kMediaColorNames, keyword).value_or(kStockColorCustom)));
    if (stock.color() == kStockColorCustom)
        stock.setCustomColor(*keyword);
}

SInt32 TypeOf(const Members& medium, const Text& keyword, bool hasOrderCount)
{
    // The order decides: "stationery" with a media-recycled of "standard" is plain, because kTypes
    // comes first. The pre-printed and recycled members count only when the media-type keyword is
    // in neither of the first two tables.
    for (const auto type : {Find(kTypes, keyword), Find(kNumberedCustoms, keyword),
                            Find(kPrePrintedTypes, medium.text("media-pre-printed")),
                            Find(kRecycledTypes, medium.text("media-recycled"))}) {
        if (type)
            return *type;
    }
    return hasOrderCount ? kStockTypeOrdered : kStockTypeCustom;
}

void ReadType(const Members& medium, Stock& stock)
{
    const Text keyword = medium.text("media-type");
    if (!keyword)
        return;
    const auto orderCount = medium.integer("media-order-count");
    stock.setType(TypeOf(medium, keyword, orderCount.has_value()));
    // An ordered stock has a count, since TypeOf gives that type only with one. Pre-cut tabs may
    // lack it, and their modulus is then kUnset.
    if (stock.type() == kStockTypeCustom)
        stock.setCustomType(*keyword);
    else if (stock.type() == kStockTypePreCutTab || stock.type() == kStockTypeOrdered)
        stock.setModulus(orderCount.value_or(kUnset));
}

void ReadCoating(const Members& medium, Stock& stock)
{
    const Text front = medium.text("media-front-coating");
    const Text back = medium.text("media-back-coating");
    const auto isCoated = [](const Text& side) { return side && CompareIgnoringCase(*side, "none") != 0; };

    // Uncoated needs both sides to be given as "none". With a front of "none" and no back, nothing
    // is known of the other side, and the sides are left as they were.
    if (isCoated(front) || isCoated(back))
        stock.setSidesCoated(isCoated(front) && isCoated(back) ? kCoatedBothSides : kCoatedOneSide);
    else if (front && back)
        stock.setSidesCoated(kUncoated);
    // When both sides are coated the front's keyword decides, and the back's is not looked at.
    stock.setCoatingType(Find(kMediaCoatings, isCoated(front) ? front : back).value_or(kUnset));
}

Stock StockFromMedium(const Members& medium)
{
    Stock stock;
    stock.setCustomName(medium.text("media-key").value_or(""));
    stock.setDescription(medium.text("media-description").value_or(""));
    stock.setComment(medium.text("media-info").value_or(""));
    ReadColor(medium, stock);
    ReadType(medium, stock);
    ReadCoating(medium, stock);

    // An absent count is not equal to 0, so a printer that says nothing of holes leaves the
    // punching as it was, as does a count of 1.
    if (const auto holes = medium.integer("media-hole-count"); holes == 0)
        stock.setPunched(kStockNotPunched);
    else if (holes && kPunchedHoleCounts.contains(*holes))
        stock.setPunched(kStockPunched);

    // A weight of 0 counts as none given.
    if (const SInt32 weight = medium.integer("media-weight-metric").value_or(0))
        stock.setWeight(weight);

    const Members size = medium.collection("media-size");
    const auto width = size.integer("x-dimension");
    const auto length = size.integer("y-dimension");
    // A dimension given as a range is no integer, and then the size is not set at all.
    if (width && length)
        stock.setSize(GetSizeForStockDimensions(*width, *length));
    return stock;
}

}  // namespace

std::vector<Stock> StocksFromReply(ipp_t* reply)
{
    std::vector<Stock> stocks;
    for (ipp_attribute_t* attribute = ippFirstAttribute(reply); attribute; attribute = ippNextAttribute(reply)) {
        if (ippGetValueTag(attribute) != IPP_TAG_BEGIN_COLLECTION)
            continue;
        for (int index = 0; index < ippGetCount(attribute); ++index)
            stocks.push_back(StockFromMedium(Members(ippGetCollection(attribute, index))));
    }
    return stocks;
}

SInt32 GetSizeForStockDimensions(SInt32 width, SInt32 length)
{
    // Hundredths of a millimetre become millimetres, inches and then points: 21000 is 210 mm, or
    // about 595.3 points, which is near 595 but not near 612.
    const auto isNear = [](SInt32 hundredthsOfMillimetre, double points) {
        return std::abs(static_cast<float>(hundredthsOfMillimetre / 100.0 / 25.4 * 72) - points) <= kSizeTolerance;
    };
    // The exact and the near test are made row by row, so the table's order decides between sizes
    // that lie within the tolerance of each other.
    for (const _PaperSizeSettingMap& size : CompleteStockSizeMap) {
        if ((width == size.width && length == size.length) ||
            (isNear(width, size.widthInPoints) && isNear(length, size.lengthInPoints)))
            return size.code;
    }
    return kUnset;
}
