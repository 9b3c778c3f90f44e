/*
 * Checks the wrapper around print tickets and the lookups that start from a print session. Tests
 * put tickets into the session through the fixture and fetch them again by key. A missing ticket,
 * a null session or an incomplete value has to give an empty answer or an error and leave the
 * caller's data alone.
 */
#include <gmock/gmock.h>

#include "services/ticket/Ticket.h"
#include "support/Fixtures.h"

namespace {

class SessionTickets : public testing::Test {
protected:
    // The session holds the ticket itself and not a copy, so what is later written through the
    // returned wrapper is seen by lookups through the session.
    Ticket add(const char* key)
    {
        const auto ticket = Adopt(PMTicketCreate());
        PMSessionSetTicket(session, key, ticket);
        return Ticket(ticket);
    }

    const Ref<PMPrintSession> session = Adopt(PMSessionCreate({}));
};

TEST_F(SessionTickets, EachIsFoundUnderItsOwnKey)
{
    const Ticket settings = add(kPMPrintSettingsTicket);
    const Ticket printer = add(kPMPrinterInfoTicket);
    EXPECT_EQ(Ticket::PrintSettings(session).ref(), settings.ref());
    EXPECT_EQ(Ticket::PrinterInfo(session).ref(), printer.ref());

    // The output starts with a real ticket to show that it is not overwritten. A missing ticket
    // still returns noErr, so the result code alone does not tell whether one was found.
    PMTicketRef untouched = settings.ref();
    EXPECT_EQ(GetTicketFromSession(session, kPMPageFormatTicket, &untouched), noErr);
    EXPECT_EQ(GetTicketFromSession(nullptr, kPMPrinterInfoTicket, &untouched), kPMInvalidPrintSession);
    EXPECT_EQ(untouched, settings.ref());
}

TEST_F(SessionTickets, AMissingOneHasNoKeysAndRefusesWrites)
{
    const Ticket missing = Ticket::PrintSettings(session);
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.set("key", 1), noErr);
    EXPECT_EQ(missing.integer("key"), std::nullopt);
}

TEST_F(SessionTickets, AValueThatIsNotAvailableRemovesTheKey)
{
    const Ticket ticket = add(kPMPrintSettingsTicket);
    EXPECT_EQ(ticket.as(kShellClient).setOrRemove("user", "ada"), noErr);
    // An empty dictionary is a value and is stored; the null reference below is what removes the
    // key.
    EXPECT_EQ(ticket.set("stock", Dictionary()), noErr);
    EXPECT_TRUE(CFEqual(ticket.get(), DictionaryFromXML("<key>user</key><string>ada</string><key>stock</key><dict/>")));

    // The second pass removes keys that are already gone, which has to succeed as well.
    for (int again = 0; again < 2; ++again) {
        EXPECT_EQ(ticket.setOrRemove("user", std::nullopt), noErr);
        EXPECT_EQ(ticket.set("stock", Ref<CFDictionaryRef>()), noErr);
        EXPECT_TRUE(CFEqual(ticket.get(), DictionaryFromXML("")));
    }
}

TEST_F(SessionTickets, ThePapersSizeNeedsAWholeRectangle)
{
    EXPECT_EQ(GetPageFormatPaperName(session), std::nullopt);

    const auto paperInfo = Adopt(PMTicketCreate());
    const auto rectangle = Adopt(CFArrayCreateMutable());
    // The rectangle is attached while still empty and filled in the loop; the ticket sees each
    // added edge because it refers to the same array.
    add(kPMPageFormatTicket).set(kPMPaperInfoTicketKey, paperInfo);
    Ticket(paperInfo).set(kPMPaperNameKey, "iso-a4");
    Ticket(paperInfo).set(kPMUnadjustedPaperRectKey, rectangle);
    // The edges come as top, left, bottom, right. The size is missing while fewer than four are
    // present; then the width is 583 + 12 = 595 and the height 824 + 18 = 842.
    for (const double edge : {-18, -12, 824, 583}) {
        EXPECT_FALSE(GetPageFormatPaperSize(session));
        CFArrayAppendValue(rectangle, Value(edge).get());
    }
    EXPECT_THAT(GetPageFormatPaperSize(session), testing::Optional(testing::FieldsAre(595, 842)));
    EXPECT_EQ(GetPageFormatPaperName(session), "iso-a4");
}

}  // namespace
