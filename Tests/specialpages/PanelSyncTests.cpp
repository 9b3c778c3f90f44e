// What the Special Pages panel reads from the ticket and writes to it when the shell switches panels.
#include <sstream>

#include "specialpages/SpecialPagesContext.h"
#include "support/FeatureDialogTest.h"
#include "support/Fixtures.h"

extern "C" OSStatus GetSpecialPagesPanelInterface(PanelInterface** out);

namespace {

std::string Ranges(const std::string& pairs)
{
    std::string pages;
    std::istringstream ranges(pairs);
    for (int start, end; ranges >> start >> end;) {
        pages += "<dict><key>StartPage</key><integer>" + std::to_string(start) +
                 "</integer><key>EndPage</key><integer>" + std::to_string(end) + "</integer></dict>";
    }
    return "<key>com.orvel.print.SpecialPages.ExceptionList</key><array>" + pages + "</array>";
}

class SpecialPagesSync : public FeatureDialogTest {
protected:
    SpecialPagesSync()
    {
        FourCharCode creator;
        CFStringRef text;
        UInt32 size;
        GetSpecialPagesPanelInterface(&interface);
        calls().Prologue(&handle, &creator, &text, &text, &size, &size);
    }

    ~SpecialPagesSync() override { calls().Terminate(handle, noErr); }

    const PDEInterfaceTable& calls() const { return *interface->table; }
    const SpecialPages& pages() const { return _specialPagesContext->pages; }
    void initialize() { calls().Initialize(handle, nullptr, nullptr, nullptr, session()); }
    void readTicket() { calls().Sync(handle, session(), true); }
    void writeTicket() { calls().Sync(handle, session(), false); }

    // As another panel or the import does: each value in place of what the ticket held.
    void store(std::string_view entries) const
    {
        const auto values = DictionaryFromXML(entries);
        for (const auto& [key, value] : CFDictionaryGetEntries(values))
            ticket.set(key, value.get());
    }

    std::string ranges() const
    {
        std::string text;
        for (SInt32 index = 0; const ExceptionPage* page = pages().exceptions->pageAtIndex(index); ++index)
            text += (index ? " " : "") + std::to_string(page->startPage()) + "-" + std::to_string(page->endPage());
        return text;
    }

    const Ticket ticket{settings()};
    PanelInterface* interface = nullptr;
    PMPDEContext handle = nullptr;
};

}  // namespace

TEST_F(SpecialPagesSync, KeepsItsPagesWhileTheTicketHoldsThemAndReadsWhateverReplacedThem)
{
    store(Ranges("1 10 5 6"));
    initialize();
    const ExceptionPage* first = pages().exceptions->pageAtIndex(0);
    EXPECT_EQ(ranges(), "1-4 5-6 7-10");
    readTicket();
    EXPECT_EQ(pages().exceptions->pageAtIndex(0), first);

    // What came from elsewhere is written once, in the panel's own form; then the ticket keeps that very value.
    writeTicket();
    const CFTypeRef written = ticket.value(kExceptionListKey);
    EXPECT_EQ(CFArrayGetValues(ticket.array(kExceptionListKey)).size(), 3u);
    writeTicket();
    readTicket();
    writeTicket();
    EXPECT_EQ(ticket.value(kExceptionListKey), written);
    EXPECT_EQ(pages().exceptions->pageAtIndex(0), first);

    // The job's paper, which the dialogs show, is read on every switch all the same.
    store("<key>com.orvel.print.JobLevelStock</key><dict><key>Color</key><integer>4</integer></dict>");
    readTicket();
    EXPECT_EQ(pages().exceptions->pageAtIndex(0), first);
    ASSERT_TRUE(_specialPagesContext->jobStock);
    EXPECT_EQ(_specialPagesContext->jobStock->color(), kStockColorGreen);

    // Equal in length and shape, but another list.
    store(Ranges("20 30 40 50 60 70"));
    readTicket();
    EXPECT_EQ(ranges(), "20-30 40-50 60-70");
    ticket.remove(kExceptionListKey);
    readTicket();
    EXPECT_EQ(ranges(), "");
}

TEST_F(SpecialPagesSync, ABookletLaidOutElsewhereGivesTheBackCoverOfTheFrontOne)
{
    store("<key>com.orvel.print.SpecialPages.FrontCover</key><dict><key>SidesImaged</key><integer>2</integer></dict>");
    initialize();
    writeTicket();
    EXPECT_FALSE(pages().backCover);

    store("<key>com.orvel.print.BookletLayout</key><true/>");
    readTicket();
    ASSERT_TRUE(pages().backCover);
    EXPECT_EQ(pages().backCover->sidesImaged(), kCoverSide1);
    writeTicket();
    EXPECT_EQ(ticket.dictionary(kBackCoverKey).integer(SpecialPageKey::kSidesImaged), kCoverSide1);
}

TEST_F(SpecialPagesSync, InsertsReadFromElsewhereAreWrittenInPageOrder)
{
    store(R"(<key>com.orvel.print.SpecialPages.InsertList</key><array>
        <dict><key>StartPage</key><integer>10</integer></dict>
        <dict><key>StartPage</key><integer>2</integer></dict></array>)");
    initialize();
    writeTicket();
    const auto inserts = CFArrayGetValues(ticket.array(kInsertListKey));
    ASSERT_EQ(inserts.size(), 2u);
    EXPECT_EQ(DictionaryView(CFCast<CFDictionaryRef>(inserts[0].get())).integer(SpecialPageKey::kStartPage), 2);
}
