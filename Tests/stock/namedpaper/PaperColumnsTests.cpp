/*
 * Checks what the paper list shows, finds, sorts and explains by calling the column functions
 * directly, with the bundle of the fixture and no window open. The cell and search functions take
 * a Stock as it is, while sort keys and help tags are made from a StockLibrary, so papers for
 * those pass through AsStored first.
 */
#include "stock/library/Papers.h"
#include "stock/namedpaper/list/PaperColumns.h"
#include "support/DialogTest.h"

namespace {

class PaperColumns : public DialogTest {
protected:
    // The names, one after the other.
    std::string sorted(const std::vector<Stock>& papers, DataBrowserPropertyID column) const
    {
        // A multimap keeps papers with equal keys, in the order they were added. Tied papers must
        // therefore be passed out of name order, or a key that ignored the name would go
        // unnoticed: c and b, both of weight 90, have to come out as "bc".
        std::multimap<PaperSortKey, std::string> rows;
        for (const Stock& paper : papers)
            rows.emplace(MakePaperSortKey(bundle, AsStored(paper), column), paper.customName());
        std::string names;
        for (const auto& [key, name] : rows)
            names += name;
        return names;
    }

    // Goes to the ticket form and back, so that a key or help tag is made from what survives
    // storing.
    static StockLibrary AsStored(const Stock& paper) { return StockLibrary(StockLibrary(paper).asTicket()); }

    static Stock Mauve(std::string name)
    {
        Stock paper = Paper(std::move(name), {{&Stock::setColor, kStockColorCustom}});
        paper.setCustomColor("mauve");
        return paper;
    }
};

TEST_F(PaperColumns, CellsNameTheValues)
{
    // The weight is set but its cell must stay empty, while the name and the comment still show.
    Stock nameOnly = Paper("Secret", {{&Stock::setWeight, 90}});
    nameOnly.setCustomNameOnly(true);
    nameOnly.setComment("Ask first");
    const struct {
        Stock paper;
        DataBrowserPropertyID column;
        const char* text;
    } cases[] = {
        {Paper(""), kSizeColumn, "Printer Default"},
        // A coating type shows only beside a coating, as in the editor.
        {Paper(""), kCoatingTypeColumn, ""},
        {Paper("", {{&Stock::setSidesCoated, kUncoated}}), kCoatingTypeColumn, ""},
        {Paper("", {{&Stock::setSidesCoated, kCoatedOneSide}}), kCoatingTypeColumn, "Gloss"},
        {Paper("", {{&Stock::setSidesCoated, 9}}), kCoatingTypeColumn, "Gloss"},
        {Paper("", {{&Stock::setSidesCoated, kCoatedBothSides}, {&Stock::setCoatingType, kUnset}}), kCoatingTypeColumn,
         "Printer Default"},
        {Paper("", {{&Stock::setSize, kStockSizeA4}}), kSizeColumn, "A4 (210 × 297 mm)"},
        {Mauve(""), kColorColumn, "mauve"},
        {Paper("", {{&Stock::setType, kStockTypeArchival}}), kTypeColumn, "STRING NOT FOUND"},
        {Paper("", {{&Stock::setWeight, 90}}), kWeightColumn, "90"},
        {Paper("", {{&Stock::setWeight, 200}}), kWeightColumn, "200 g/m²"},
        {nameOnly, kWeightColumn, ""},
        {nameOnly, kNameColumn, "Secret"},
        {nameOnly, kCommentColumn, "Ask first"},
    };
    // Taken by reference because the message gets the case number from the distance between c and
    // the start of the array, which a copy would spoil.
    for (const auto& c : cases)
        EXPECT_EQ(PaperCellText(bundle, c.paper, c.column), c.text) << "case " << &c - cases;
}

TEST_F(PaperColumns, TheSearchFindsTheStartOfAnyText)
{
    // The paper is name-only, which empties its weight cell in the test above, yet the search must
    // still find its weight and colour.
    Stock paper =
        Paper("Écru Cab", {{&Stock::setWeight, 200}, {&Stock::setColor, kStockColorBlue}, {&Stock::setGrain, 0}});
    paper.setComment("Shelf 4");
    paper.setCustomNameOnly(true);
    // Letter case is ignored, accented letters included, and an empty search matches. "200 gsm" is
    // found although the cell writes the unit as g/m².
    for (const char* found : {"", "éCRU c", "blu", "200 gsm", "shelf", "printer def"})
        EXPECT_TRUE(PaperMatchesSearch(bundle, paper, found)) << found;
    // "cab" starts a word but not the name, "lue" is inside a value, and "blues" is longer than
    // the value it begins with.
    for (const char* missed : {"cab", "lue", "blues", "string not"})
        EXPECT_FALSE(PaperMatchesSearch(bundle, paper, missed)) << missed;
}

// In the colour case the labels decide first (Blue, mauve, White). The two colours without a label
// follow, sorted by name and not by number: a with 15 stands before b with 14.
TEST_F(PaperColumns, EachSortsByItsOwnRuleAndThenByName)
{
    const auto with = [](const char* name, void (Stock::*set)(SInt32), SInt32 value) {
        return Paper(name, {{set, value}});
    };
    // Plain byte order would put the capital first and give "Bac".
    EXPECT_EQ(sorted({Paper("c"), Paper("B"), Paper("a")}, kNameColumn), "aBc");
    EXPECT_EQ(sorted({with("a", &Stock::setWeight, 120), with("c", &Stock::setWeight, 90),
                      with("b", &Stock::setWeight, 90), Paper("d")},
                     kWeightColumn),
              "dbca");
    EXPECT_EQ(
        sorted({with("a", &Stock::setGrain, kGrainLong), with("b", &Stock::setWeight, 300), Paper("c")}, kStatusColumn),
        "cba");

    // As wide as A4 (21000) but 300 longer, so it follows A4. Letter is shorter than both yet
    // comes later because it is wider: width decides before length. The paper without a size
    // stands first.
    const Stock betweenA4AndLetter = Paper("c", {{&Stock::setWidth, 21000}, {&Stock::setLength, 30000}});
    EXPECT_EQ(sorted({with("a", &Stock::setSize, kStockSizeLegal), with("b", &Stock::setSize, kStockSizeLetter),
                      betweenA4AndLetter, with("d", &Stock::setSize, kStockSizeA4), Paper("e")},
                     kSizeColumn),
              "edcba");

    // Uncoated papers show no coating type, and stand before those that show one.
    EXPECT_EQ(
        sorted({Paper("a", {{&Stock::setSidesCoated, kCoatedOneSide}, {&Stock::setCoatingType, kCoatingSatin}}),
                Paper("b", {{&Stock::setSidesCoated, kCoatedBothSides}}),
                Paper("d", {{&Stock::setSidesCoated, kUncoated}, {&Stock::setCoatingType, kCoatingMatte}}), Paper("c")},
               kCoatingTypeColumn),
        "cdba");

    // The colours of a and b have no label.
    EXPECT_EQ(sorted({with("b", &Stock::setColor, 14), with("a", &Stock::setColor, 15),
                      with("c", &Stock::setColor, kStockColorWhite), Mauve("d"),
                      with("e", &Stock::setColor, kStockColorBlue)},
                     kColorColumn),
              "edcab");
}

TEST_F(PaperColumns, TheHelpTagExplainsTheStatusOrSumsUpThePaper)
{
    const StockLibrary heavy = AsStored(Paper("Board", {{&Stock::setWeight, 300}}));
    EXPECT_THAT(PaperHelpTag(bundle, kJobContextCovers, heavy, kStatusColumn),
                testing::HasSubstr("cannot be requested"));
    // The whole text is compared, so attributes that are not set must be left out of the summary.
    EXPECT_EQ(PaperHelpTag(bundle, kJobContextCovers, heavy, kNameColumn), "Name: Board, Weight: 300 g/m²");
}

}  // namespace
