#include <gmock/gmock.h>

#include "platform/foundation/CFValues.h"
#include "platform/printing/PMSession.h"

namespace {

TEST(PrintSession, KeepsTheTicketWhoseAddressItGives)
{
    const auto session = Adopt(PMSessionCreate({}));
    {
        const auto ticket = Adopt(PMTicketCreate());
        PMTicketSetItem(ticket, "client", "key", CFBooleanGet(true));
        ASSERT_EQ(PMSessionSetTicket(session, kPMPrintSettingsTicket, ticket), noErr);
    }
    CFTypeRef data = nullptr;
    ASSERT_EQ(PMSessionGetDataFromSession(session, kPMPrintSettingsTicket, &data), noErr);
    const auto ticket = reinterpret_cast<PMTicketRef>(CFNumberGetInteger(CFCast<CFNumberRef>(data)).value());
    EXPECT_EQ(PMTicketGetItem(ticket, "key"), CFBooleanGet(true));

    EXPECT_EQ(PMSessionGetDataFromSession(session, kPMPageFormatTicket, &data), noErr);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(PMSessionGetDataFromSession(nullptr, kPMPrintSettingsTicket, &data), kPMInvalidPrintSession);
}

TEST(PrintSession, ItsPrinterHasOnlyTheURLsThatItWasGiven)
{
    const auto session = Adopt(PMSessionCreate({"Printer", "/a b.ppd", ""}));
    const PMPrinter printer = PMSessionGetCurrentPrinter(session);
    EXPECT_EQ(CFURLGetFileSystemPath(Adopt(PMPrinterCopyDescriptionURL(printer, kPMPPDDescriptionType))), "/a b.ppd");
    EXPECT_FALSE(Adopt(PMPrinterCopyDescriptionURL(printer, "another type")));
    EXPECT_FALSE(Adopt(PMPrinterCopyDeviceURI(printer)));
    EXPECT_FALSE(Adopt(PMPrinterCopyDeviceURI(PMSessionGetCurrentPrinter(nullptr))));
}

TEST(PrintTicket, AnyClientMayReplaceOrDeleteAnItem)
{
    const auto ticket = Adopt(PMTicketCreate());
    const auto inner = Adopt(PMTicketCreate());
    EXPECT_EQ(PMTicketSetItem(ticket, "one", "key", CFBooleanGet(true)), noErr);
    EXPECT_EQ(PMTicketGetTicket(ticket, "key"), nullptr);
    EXPECT_EQ(PMTicketSetItem(ticket, "other", "key", inner), noErr);
    EXPECT_EQ(PMTicketSetItem(ticket, "other", "key", nullptr), paramErr);
    EXPECT_EQ(PMTicketGetTicket(ticket, "key"), inner.get());

    EXPECT_EQ(PMTicketDeleteItem(ticket, "one", "key"), noErr);
    EXPECT_EQ(PMTicketDeleteItem(ticket, "one", "key"), kPMKeyNotFound);
    EXPECT_EQ(PMTicketSetItem(nullptr, "one", "key", inner), paramErr);
}

}  // namespace
