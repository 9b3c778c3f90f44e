/*
 * Pins down how a Stock keeps its attributes consistent and how it travels to and from a ticket
 * dictionary. One helper reads a Stock from XML entries, the other sets matching values through
 * the setters, so both routes can be compared with the equality operator. The other tests cover
 * setters that change a second attribute, what equality overlooks and what a reset leaves alone.
 */
#include <gtest/gtest.h>

#include "stock/Stock.h"
#include "support/Fixtures.h"

namespace {

Stock StockFromXML(std::string_view entries)
{
    const auto dictionary = DictionaryFromXML(entries);
    return Stock(dictionary);
}

// Sets no size: giving a width already makes the size custom, which the XML of the first test
// stores as 75.
Stock FullyDescribedStock()
{
    Stock stock;
    stock.setWidth(20000);
    stock.setLength(30000);
    stock.setType(kStockTypeOrdered);
    stock.setCustomType("Rainbow");
    stock.setModulus(5);
    stock.setColor(kStockColorCustom);
    stock.setCustomColor("Mauve");
    stock.setWeight(200);
    stock.setPunched(kStockPunched);
    stock.setDescription("For reports");
    stock.setSidesCoated(kCoatedBothSides);
    stock.setCoatingType(kCoatingSatin);
    stock.setFinish(kFinishSemiRough);
    stock.setGrain(kGrainShort);
    stock.setCustomName("Häuser");
    stock.setCustomNameOnly(true);
    stock.setComment("Top shelf");
    stock.setSource(kStockSourceInserter);
    return stock;
}

}  // namespace

TEST(Stock, EveryAttributeTravelsUnderItsKey)
{
    // The keys are the stored format and differ in places from the setter names: kCoatingType and
    // kGrain carry a prefix, and the comment travels as CustomComment.
    const Stock stored = StockFromXML(R"(
        <key>Size</key><integer>75</integer> <key>Width</key><integer>20000</integer>
        <key>Length</key><integer>30000</integer> <key>Type</key><integer>6</integer>
        <key>CustomType</key><string>Rainbow</string> <key>Modulus</key><integer>5</integer>
        <key>Color</key><integer>10</integer> <key>CustomColor</key><string>Mauve</string>
        <key>Weight</key><integer>200</integer> <key>Punched</key><integer>2</integer>
        <key>Description</key><string>For reports</string> <key>SidesCoated</key><integer>3</integer>
        <key>kCoatingType</key><integer>4</integer> <key>Finish</key><integer>4</integer>
        <key>kGrain</key><integer>2</integer> <key>CustomName</key><string>Häuser</string>
        <key>CustomNameOnly</key><true/> <key>CustomComment</key><string>Top shelf</string>
        <key>Source</key><integer>10</integer>)");
    EXPECT_EQ(stored, FullyDescribedStock());
    // Goes out through asTicket and back in, so an attribute that is read but not written would be
    // noticed.
    EXPECT_EQ(Stock(stored.asTicket()), FullyDescribedStock());
}

TEST(Stock, ADefaultOneWritesOnlyItsUnsetType)
{
    // The type is written even when unset, as the smallest 32-bit integer. The whole dictionary is
    // compared, so another unset attribute that wrote a key would fail here.
    const auto expected = DictionaryFromXML("<key>Type</key><integer>-2147483648</integer>");
    EXPECT_TRUE(CFEqual(Stock().asTicket().get(), expected));
}

TEST(Stock, IgnoresKeysThatDoNotApplyOrHoldTheWrongType)
{
    // Width is dropped because size 4 is A4 and not custom, and the modulus because type 5 is a
    // full cut tab. The name holds a number and the weight a string, so neither is taken.
    const Stock stock = StockFromXML(R"(
        <key>Size</key><integer>4</integer> <key>Width</key><integer>100</integer>
        <key>Type</key><integer>5</integer> <key>Modulus</key><integer>3</integer>
        <key>kCoatingType</key><integer>5</integer> <key>CustomName</key><integer>7</integer>
        <key>Weight</key><string>90</string>)");
    Stock expected;
    expected.setSize(kStockSizeA4);
    expected.setType(kStockTypeFullCutTab);
    EXPECT_EQ(stock, expected);
}

TEST(Stock, OnlyACustomSizeHasDimensions)
{
    Stock stock = FullyDescribedStock();
    // A standard size discards the custom dimensions. Setting a width afterwards makes the size
    // custom again, with the length left unset and not taken over from A4.
    stock.setSize(kStockSizeA4);
    EXPECT_EQ(stock.width(), kUnset);

    stock.setWidth(21000);
    EXPECT_EQ(stock.size(), kStockSizeCustom);
    EXPECT_EQ(stock.length(), kUnset);
}

TEST(Stock, ATintedTransparencySurvivesACopyButNotAnAssignment)
{
    Stock tinted;
    tinted.setType(kStockTypeTransparency);
    EXPECT_EQ(tinted.color(), kStockColorClear);
    tinted.setColor(kStockColorBlue);

    Stock assigned;
    // Assignment ends with the clear color that belongs to the type, whereas the copy constructor
    // keeps the blue.
    assigned = tinted;
    EXPECT_EQ(Stock(tinted).color(), kStockColorBlue);
    EXPECT_EQ(assigned.color(), kStockColorClear);
}

TEST(Stock, EqualityIgnoresCaseButNotTheSource)
{
    Stock other = FullyDescribedStock();
    // The comparison folds case beyond ASCII, since Ä has to equal ä.
    other.setCustomName("HÄUSER");
    EXPECT_EQ(other, FullyDescribedStock());
    other.setSource(kUnset);
    EXPECT_NE(other, FullyDescribedStock());
}

TEST(Stock, AResetKeepsWhatTheMenusDoNotShow)
{
    // Lists what survives a reset. The sides coated are not among it, although the coating type
    // is.
    Stock expected;
    expected.setCoatingType(kCoatingSatin);
    expected.setFinish(kFinishSemiRough);
    expected.setGrain(kGrainShort);
    expected.setComment("Top shelf");
    expected.setSource(kStockSourceInserter);

    Stock stock = FullyDescribedStock();
    DefaultStock(&stock, kJobContextCovers);
    EXPECT_EQ(stock, expected);
    // For covers the punching is left unset, but for the job it becomes an explicit "not punched".
    DefaultStock(&stock, kJobContextJob);
    EXPECT_EQ(stock.punched(), kStockNotPunched);
}
