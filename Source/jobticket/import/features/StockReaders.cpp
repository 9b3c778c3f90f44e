// A job ticket's medium as a stock.
#include "jobticket/PageDimensions.h"
#include "jobticket/Settings.h"
#include "jobticket/import/features/KeywordMaps.h"
#include "jobticket/import/features/Readers.h"
#include "services/ppd/PPD.h"
#include "stock/StockMaps.h"

namespace {

// Dimensions are in 1/100 mm.
std::optional<SInt32> OfferedSize(SInt32 width, SInt32 length)
{
    // Both sides must match exactly and in this order: 21000 by 29700 does not find a row of 29700
    // by 21000. The custom row is passed over, because its dimensions do not identify a paper.
    const auto paper = std::ranges::find_if(CompleteStockSizeMap, [&](const _PaperSizeSettingMap& each) {
        return each.width == width && each.length == length && each.code != kStockSizeCustom;
    });
    // The complete map also has sizes that StockSizeMap leaves out. Such a size gives no result
    // here, and ReadStockSize goes on to its other choices.
    if (paper == CompleteStockSizeMap.end() ||
        !std::ranges::count(StockSizeMap, paper->code, &_SettingMap::ticketValue))
        return std::nullopt;
    return paper->code;
}

bool FitsPrinter(SInt32 width, SInt32 length)
{
    // There are 72 points and 2540 hundredths of a millimeter to an inch, so a limit of 612 points
    // becomes 21590. Rounding puts the limits in the same whole units as the ticket's dimensions.
    const auto fromPoints = [](double points) { return RoundToInteger(points * 2540 / 72); };
    const MediaLimits limits = GetMediaLimits();
    return Range{fromPoints(limits.minimumWidth), fromPoints(limits.maximumWidth)}.contains(width) &&
           Range{fromPoints(limits.minimumLength), fromPoints(limits.maximumLength)}.contains(length);
}

// The types that have elements of their own. Letterhead is the one kind of pre-printed sheet with a type of its own.
SInt32 TypeWithoutKeyword(ZUMTNode group)
{
    // Recycled is tested first and wins when a medium has both elements.
    if (ZUMTImportGetNode(group, ".media-col.media-recycled"))
        return kStockTypeRecycled;
    const ZUMTNode prePrinted = ZUMTImportGetNode(group, ".media-col.media-pre-printed");
    if (!prePrinted)
        return kUnset;
    return ZUMTImportGetNodeText(prePrinted) == "letter-head" ? kStockTypeLetterhead : kStockTypePrePrinted;
}

}  // namespace

void ReadStockSize(const Feature&, const _ZUMTImportFeatureContext& context, Dictionary& stock)
{
    const auto width = ZUMTImportGetNodeInteger(ZUMTImportGetNode(context.group, ".media-col.media-size.x-dimension"));
    const auto length = ZUMTImportGetNodeInteger(ZUMTImportGetNode(context.group, ".media-col.media-size.y-dimension"));
    // A missing dimension gives a size that holds kUnset, not an empty one. The steps below run on
    // an empty size, so they can use width and length without testing them again.
    auto size = width && length ? OfferedSize(*width, *length) : kUnset;
    // What the export writes for a paper that takes the page's size. Upright, that is a size of its own.
    if (!size && Dimensions{*width, *length} == DimensionsOfPage())
        size = kUnset;
    // This comes last because the page's own size may fit the printer too and would otherwise
    // become a custom one. Width and length are stored for a custom size alone; a paper that
    // doesn't fit ends as kUnset.
    if (!size && FitsPrinter(*width, *length)) {
        size = kStockSizeCustom;
        stock.set(StockKey::kWidth, *width);
        stock.set(StockKey::kLength, *length);
    }
    stock.set(StockKey::kSize, size.value_or(kUnset));
}

void ReadStockType(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& stock)
{
    const ZUMTNode node = ZUMTImportGetNode(context.group, feature.row.element.path);
    // The count has meaning only beside a media type, so it isn't looked for without one.
    const ZUMTNode count = node ? ZUMTImportGetNode(context.group, ".media-col.media-order-count") : nullptr;
    const auto given =
        ZUMTImportGetNodeInteger(ZUMTImportGetNodeSyntax(count) == SyntaxCategory::Number ? count : nullptr);
    // A count outside kModulusRange is treated as if none were given.
    const SInt32 modulus = given && kModulusRange.contains(*given) ? *given : kUnset;
    const auto value = feature.syntax.valueOf(node);
    const bool isNamed = value && value->category == SyntaxCategory::Name;

    // The other elements decide only when the media type element is absent. One that is present
    // but unknown stays kUnset.
    SInt32 type = node ? kUnset : TypeWithoutKeyword(context.group);
    // A name, unlike a keyword, is a type that the user made up. With a valid count it is an
    // ordered stock, without one a custom type.
    if (isNamed)
        type = modulus != kUnset ? kStockTypeOrdered : kStockTypeCustom;
    else if (value)
        type = ValueForKeyword(ZUMTMediaTypeMap, value->text).value_or(kUnset);
    // All three keys are written on every call, so a keyword type leaves an empty custom name and
    // not an old one.
    stock.set(StockKey::kType, type);
    stock.set(StockKey::kModulus, modulus);
    stock.set(StockKey::kCustomType, isNamed ? value->text : "");
}

// A named paper that the file asks for by its name alone.
void ReadStockName(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& stock)
{
    if (ZUMTImportFeatureOneToOne(feature, context, stock))
        stock.set(StockKey::kCustomNameOnly, true);
}

void ReadStockColor(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& stock)
{
    // The import runs first, as it may fill in the custom color name that the next test looks for.
    ZUMTImportFeatureOneToOne(feature, context, stock);
    if (!stock.string(StockKey::kCustomColor).value_or("").empty())
        stock.set(StockKey::kColor, kStockColorCustom);
}

void ReadStockDescription(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& stock)
{
    const ZUMTNode node = ZUMTImportGetNode(context.group, feature.row.element.path);
    // A missing description is stored as an empty string, which the summary leaves out.
    stock.set(StockKey::kDescription, ZUMTImportGetNodeText(node).value_or(""));
}

// The profile lists the coatings under a feature of their own. Any keyword that is no coating says uncoated.
void ReadStockCoating(const Feature&, const _ZUMTImportFeatureContext& context, Dictionary& stock)
{
    const FeatureSyntax& coatings = ODPGetFeatureSyntaxOf("StockCoatingType");
    const auto front = coatings.keywordOf(ZUMTImportGetNode(context.group, ".media-col.media-front-coating"));
    const auto back = coatings.keywordOf(ZUMTImportGetNode(context.group, ".media-col.media-back-coating"));
    const auto frontType = ValueForKeyword(ZUMTMediaCoatingTypeMap, front);
    const auto backType = ValueForKeyword(ZUMTMediaCoatingTypeMap, back);

    // Gloss in front and a keyword without a row behind makes one coated side. Uncoated needs a
    // keyword for both sides; if one is missing and the other is no coating, the answer stays
    // kUnset.
    SInt32 sides = kUnset;
    if (frontType || backType)
        sides = frontType && backType ? kCoatedBothSides : kCoatedOneSide;
    else if (!front.empty() && !back.empty())
        sides = kUncoated;
    stock.set(StockKey::kSidesCoated, sides);
    // The stock has room for one coating, and the front goes first: gloss in front and matte
    // behind is stored as gloss on both sides.
    stock.set(StockKey::kCoatingType, frontType.value_or(backType.value_or(kUnset)));
}

void ReadStockPunch(const Feature& feature, const _ZUMTImportFeatureContext& context, Dictionary& stock)
{
    // Only 0 and 3 holes have a meaning here. A count of 2, or none at all, gives kUnset.
    constexpr CodeRow kHoleCounts[] = {{0, kStockNotPunched}, {3, kStockPunched}};
    const auto holes = ZUMTImportGetNodeInteger(ZUMTImportGetNode(context.group, feature.row.element.path));
    stock.set(StockKey::kPunched, Translate(kHoleCounts, holes).value_or(kUnset));
}
