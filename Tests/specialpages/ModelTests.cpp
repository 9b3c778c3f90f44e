#include <gmock/gmock.h>

#include <map>
#include <random>

#include "platform/foundation/Format.h"
#include "specialpages/model/PageRanges.h"
#include "specialpages/model/SpecialPages.h"
#include "support/Fixtures.h"

namespace {

// The plex tells the ranges apart.
ExceptionPage MakeRange(SInt32 start, SInt32 end, SInt32 mark = kUnset)
{
    ExceptionPage page;
    page.setStartPage(start);
    page.setEndPage(end);
    page.setPlex(mark);
    return page;
}

std::string Ranges(const ExceptionPageList& list)
{
    std::string text;
    for (SInt32 index = 0; const ExceptionPage* page = list.pageAtIndex(index); ++index)
        text += (index ? " " : "") + PageRangeText(page->startPage(), page->endPage());
    return text;
}

// "5x2" is two sheets after page 5.
std::string Inserts(const InsertList& list)
{
    std::string text;
    for (SInt32 index = 0; const Insert* insert = list.pageAtIndex(index); ++index)
        text += Format("%@%dx%d", index ? " " : "", insert->startPage(), insert->quantity());
    return text;
}

void AddInsert(InsertList& list, SInt32 page, SInt32 quantity)
{
    Insert insert;
    insert.setStartPage(page);
    insert.setQuantity(quantity);
    list.add({&insert, 1});
}

}  // namespace

TEST(PageRanges, AreReadAsTyped)
{
    const struct {
        std::string text;
        bool asRanges;
        const char* expected;
    } cases[] = {
        {"1, 4-6, 10", true, "1 4-6 10 "},
        {"1, 4-6", false, "1 4 5 6 "},
        {"-5", true, "1-5 "},
        {"10-", true, "10-9999999 "},
        {"3 4", true, "3 4 "},
        {"3 -5", true, "3-5 "},
        {"5-7-9", true, "5-7 1-9 "},
        {",p3,,0", true, "3 0 "},
        {"9999999", true, "9999999 "},
        {"10000000", true, "1000"},
        {std::string(400, '9'), true, "1000"},
        {"4294967297", true, "1000"},
        {"", true, "1001"},
        {" ,", true, "1001"},
        {"-", true, "1001"},
        {"--5", true, "1001"},
        {"5--", true, "1001"},
        {"7-3", true, "1002"},
        {"10-", false, "1001"},
        {"1-10000, 7", false, "1001"},
    };
    for (const auto& c : cases) {
        std::vector<PageRange> ranges;
        const OSStatus status = CreatePageRangesBySeparatingString(c.text, c.asRanges, &ranges);
        std::string found = status ? std::to_string(status) : "";
        for (const PageRange& range : ranges)
            found += PageRangeText(range.first, range.last()) + ' ';
        EXPECT_EQ(found, c.expected) << c.text;
    }
}

TEST(ExceptionPageList, AgreesWithAModelThatKnowsEveryPage)
{
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        ExceptionPageList list;
        std::map<SInt32, SInt32> expected;
        for (SInt32 mark = 1; mark <= 8; ++mark) {
            const ExceptionPage range = MakeRange(random() % 24, random() % 24, mark);
            list.add({&range, 1});
            for (SInt32 page = range.startPage(); page <= range.endPage(); ++page)
                expected[page] = mark;
        }

        std::vector<std::pair<SInt32, SInt32>> found;
        for (SInt32 index = 0; const ExceptionPage* range = list.pageAtIndex(index); ++index) {
            ASSERT_LE(range->startPage(), range->endPage());
            for (SInt32 page = range->startPage(); page <= range->endPage(); ++page)
                found.emplace_back(page, range->plex());
        }
        ASSERT_EQ(found, decltype(found)(expected.begin(), expected.end())) << Ranges(list);
    }
}

TEST(ExceptionPageList, SplitsAtTheEndsOfTheNumbers)
{
    ExceptionPageList list;
    list.add(std::vector{MakeRange(INT32_MIN, INT32_MAX), MakeRange(INT32_MAX, INT32_MAX), MakeRange(INT32_MIN, 0)});
    EXPECT_EQ(Ranges(list), "-2147483648-0 1-2147483646 2147483647");
}

TEST(InsertList, KeepsPageOrderUntilTheUserMovesAnInsert)
{
    InsertList list;
    for (const auto& [page, quantity] : {std::pair(5, 1), {2, 1}, {5, 3}, {0, 1}})
        AddInsert(list, page, quantity);
    EXPECT_EQ(Inserts(list), "0x1 2x1 5x1 5x3");

    EXPECT_FALSE(list.canPromote(list.pageAtIndex(1)));
    EXPECT_FALSE(list.canDemote(list.pageAtIndex(3)));
    EXPECT_FALSE(list.canDemote(nullptr));
    list.promote(list.pageAtIndex(3));
    list.demote(list.pageAtIndex(1));
    AddInsert(list, 3, 9);
    EXPECT_EQ(Inserts(list), "0x1 3x9 5x3 2x1 5x1");
    EXPECT_EQ(Inserts(*list.clone()), "0x1 2x1 3x9 5x3 5x1");
}

TEST(SpecialPages, TakeWhatCanBeUsedOfATicketAndKeepWhatNoDialogSets)
{
    const auto entries = DictionaryFromXML(R"(<key>list</key><array>
        <dict><key>StartPage</key><integer>1</integer><key>EndPage</key><integer>10</integer>
              <key>HalftoneScreen</key><integer>17</integer></dict>
        <string>no page</string>
        <dict><key>StartPage</key><integer>8</integer><key>EndPage</key><integer>3</integer></dict>
        <dict><key>StartPage</key><integer>5</integer><key>EndPage</key><integer>6</integer></dict></array>)");
    ExceptionPageList list;
    list.addFromTicket(DictionaryView(entries).array("list"));
    EXPECT_EQ(Ranges(list), "1-4 5-6 7-10");
    EXPECT_EQ(list.pageAtIndex(2)->asTicket().integer("HalftoneScreen"), 17);
    EXPECT_EQ(list.pageAtIndex(1)->asTicket().value("HalftoneScreen"), nullptr);
}
