/*
 * Checks how a printer's IPP description of its media becomes Stock attributes, and how measured
 * dimensions are matched to a size. Tests write a medium as a list of members, and StockOf packs
 * it into a real reply and reads it back through StocksFromReply, so no printer or connection is
 * needed.
 */
#include <gtest/gtest.h>

#include <variant>

#include "platform/system/Machine.h"
#include "stock/printer/MediaCollection.h"

namespace {

using Member = std::pair<const char*, std::variant<int, std::vector<const char*>>>;
using Keywords = std::vector<const char*>;

// The member keeps the pointers and not the text, so pass literals or strings that outlive it.
Member Keyword(const char* name, const char* value)
{
    return {name, Keywords{value}};
}

// A reply that yields no stock makes at(0) throw, which fails the test.
Stock StockOf(const std::vector<Member>& members)
{
    ipp_t* medium = ippNew();
    for (const auto& [name, value] : members) {
        // All keywords of a member go into one attribute with several values. Repeating a member
        // in the list adds a second attribute of the same name instead.
        if (const auto* keywords = std::get_if<Keywords>(&value))
            ippAddStrings(medium, IPP_TAG_ZERO, IPP_TAG_KEYWORD, name, std::ssize(*keywords), nullptr,
                          keywords->data());
        else
            ippAddInteger(medium, IPP_TAG_ZERO, IPP_TAG_INTEGER, name, std::get<int>(value));
    }
    ipp_t* reply = ippNew();
    ippAddCollection(reply, IPP_TAG_PRINTER, "media-col-database", medium);
    const std::vector<Stock> stocks = StocksFromReply(reply);
    // The reply holds its own reference to the collection, so both need a delete. The stocks are
    // read afterwards and must not point into either.
    ippDelete(medium);
    ippDelete(reply);
    return stocks.at(0);
}

TEST(MediaCollection, MembersBecomeAttributes)
{
    // A type that is not recognised becomes custom, unless another member gives a better one:
    // "letter-head" makes it letterhead, while "blank" or a recycled value of "none" decides
    // nothing.
    const Member unknownType = Keyword("media-type", "linen");
    // Sides count as uncoated when front and back both say "none"; with the front alone the answer
    // stays unset. With two coatings the front one gives the type, so satin before matte is satin.
    // An unknown coating such as "wax" still counts as coated.
    const struct {
        std::vector<Member> members;
        SInt32 (Stock::*attribute)() const;
        SInt32 expected;
    } cases[] = {
        {{Keyword("media-type", "Custom3")}, &Stock::type, 17},
        {{unknownType}, &Stock::type, kStockTypeCustom},
        {{unknownType, {"media-order-count", 3}}, &Stock::modulus, 3},
        {{unknownType, Keyword("media-pre-printed", "letter-head")}, &Stock::type, kStockTypeLetterhead},
        {{unknownType, Keyword("media-pre-printed", "blank"), Keyword("media-recycled", "standard")},
         &Stock::type,
         kStockTypeRecycled},
        {{unknownType, Keyword("media-recycled", "none")}, &Stock::type, kStockTypeCustom},
        {{Keyword("media-color", "teal")}, &Stock::color, kStockColorCustom},
        {{Keyword("media-color", "red"), Keyword("media-color", "no-color")}, &Stock::color, kStockColorClear},
        {{{"media-hole-count", 0}}, &Stock::punched, kStockNotPunched},
        {{{"media-hole-count", 1}}, &Stock::punched, kUnset},
        {{{"media-hole-count", 4}}, &Stock::punched, kStockPunched},
        {{{"media-weight-metric", 0}}, &Stock::weight, kUnset},
        {{}, &Stock::coatingType, kUnset},
        {{Keyword("media-front-coating", "none")}, &Stock::sidesCoated, kUnset},
        {{Keyword("media-front-coating", "none"), Keyword("media-back-coating", "none")},
         &Stock::sidesCoated,
         kUncoated},
        {{Keyword("media-front-coating", "none"), Keyword("media-back-coating", "matte")},
         &Stock::coatingType,
         kCoatingMatte},
        {{Keyword("media-front-coating", "satin"), Keyword("media-back-coating", "matte")},
         &Stock::coatingType,
         kCoatingSatin},
        {{Keyword("media-front-coating", "wax"), Keyword("media-back-coating", "wax")},
         &Stock::sidesCoated,
         kCoatedBothSides},
        // Of another syntax than they should be.
        {{Keyword("media-hole-count", "three")}, &Stock::punched, kUnset},
        {{{"media-color", 3}}, &Stock::color, kUnset},
        {{Keyword("media-size", "a4")}, &Stock::size, kUnset},
    };
    for (const auto& c : cases)
        EXPECT_EQ((StockOf(c.members).*c.attribute)(), c.expected) << "case " << &c - cases;
    // The unrecognised keyword is kept as the text of the custom type.
    EXPECT_EQ(StockOf({unknownType}).customType(), "linen");
}

TEST(MediaCollection, OlderSystemsTakeASecondValueWhereThereIsOne)
{
    const std::vector<Member> members = {{"media-color", Keywords{"red", "blue"}}, Keyword("media-key", "only")};
    EXPECT_EQ(StockOf(members).color(), kStockColorRed);
    // The setting outlasts this call, so the check for the first value has to come before it.
    SetSystemVersion({10, 4});
    EXPECT_EQ(StockOf(members).color(), kStockColorBlue);
    EXPECT_EQ(StockOf(members).customName(), "only");
}

TEST(MediaCollection, TheFirstSizeWithinFivePointsWins)
{
    // Dimensions are in hundredths of a millimetre, where five points are about 176. 21100 by
    // 29600 is 100 off A4 each way and still matches. Adding that tolerance to INT32_MAX would
    // overflow, so the last case guards the extremes.
    const SInt32 cases[][3] = {{21590, 27940, kStockSizeLetter}, {21100, 29600, kStockSizeA4}, {22900, 27900, 8},
                               {100, 100, kStockSizeCustom},     {5000, 90000, kUnset},        {INT32_MAX, -1, kUnset}};
    for (const auto [width, length, size] : cases)
        EXPECT_EQ(GetSizeForStockDimensions(width, length), size) << width;
}

}  // namespace
