/*
 * Runs the printer's paper list in the Named Paper dialog against printers on this machine.
 * IPPPrinter serves media from an attribute file, and LoopbackPrinter sends prepared bytes in a
 * chosen manner, which covers refusals, broken or oversized replies and endless waits. Most tests
 * start a printer, pass its address to a PaperJob as the device URI, and run steps that begin with
 * kOpenPrinterList. The replies for LoopbackPrinter are put together by HTTPAnswer and
 * NestedReply.
 */
#include <cups/ipp.h>

#include <chrono>

#include "platform/foundation/Format.h"
#include "platform/system/Files.h"
#include "stock/namedpaper/NamedPaperScenario.h"
#include "stock/printer/MediaRequest.h"
#include "support/IPPPrinter.h"
#include "support/LoopbackPrinter.h"

using namespace std::literals;
using Manner = LoopbackPrinter::Manner;
using Clock = std::chrono::steady_clock;

namespace {

// Built at startup from another string, which is initialised first because its header is included
// above.
const std::string kOpenPrinterList = kOpenNamedPaper + "choose QPDE:27101 cmd:Qppl \n";

// The second medium leaves out size, weight and back coating, so the list also has to cope with
// missing members. Its order count of 5 is the modulus expected in print.
constexpr char kPrinterAttributes[] = R"(
ATTR collection media-col-database {
    MEMBER keyword media-key "office-a4"
    MEMBER keyword media-type stationery
    MEMBER keyword media-color white
    MEMBER integer media-weight-metric 90
    MEMBER collection media-size { MEMBER integer x-dimension 21000 MEMBER integer y-dimension 29700 }
    MEMBER keyword media-front-coating none
    MEMBER keyword media-back-coating none
},{
    MEMBER keyword media-key "tabs"
    MEMBER keyword media-type pre-cut-tabs
    MEMBER keyword media-color blue
    MEMBER integer media-order-count 5
    MEMBER keyword media-front-coating satin
}
)";

class RealPrinter : public testing::Test {
protected:
    // Asks without a dialog. The outcome of the call is not looked at, so a failed request shows
    // up as a wrong count.
    size_t papersAt(const std::string& host) const
    {
        std::vector<Stock> stocks;
        RetrievePrinterStockLibrary(host + ':' + printer.port(), &stocks, {});
        return stocks.size();
    }

    const IPPPrinter printer{kPrinterAttributes};
};

TEST_F(RealPrinter, ItsPapersAreListedCopiedAndFetchedAgain)
{
    // The media are read differently on older systems, so the whole round is run as both versions.
    for (const char* version : {"10.4", "10.5"}) {
        PaperJob job;
        job.withOptions({"--system-version", version, "--device-uri", printer.uri()});
        // Leaving the pane ends the task, which must then start again.
        job.run("pane accounting \n pane features \n" + kOpenPrinterList + R"(
            expect QPDE:27100 rows 2
            expect QPDE:27100 rows/1/8 Uncoated
            expect QPDE:27100 rows/1/9 ''
            expect QPDE:27100 rows/2/9 Satin
            expect QPDE:27123 visible false
            select QPDE:27100 1 2
            click cmd:Napl
            expect QPDE:27125 visible true
            check
            expect QPDE:27125 visible false
            click cmd:QbdR
            expect QPDE:27100 rows 2
            choose QPDE:27101 cmd:Qmpl
            expect QPDE:27100 rows/2/2 tabs
            doubleclick QPDE:27100 2
            print
        )");
        // These are the values of "tabs", the second row: its order count became the modulus. They
        // show that the copy in the other list, and not just the printer's row, can be used in a
        // job.
        job.expectPrinted({{"JobLevelStock/Type", 4}, {"JobLevelStock/Modulus", 5}, {"JobLevelStock/Color", 2}});
    }
}

TEST_F(RealPrinter, IsReachedByEitherKindOfAddress)
{
    EXPECT_EQ(papersAt("127.0.0.1"), 2u);
    // The kernel lists addresses as 32 hexadecimal digits without colons, so ::1 is 31 zeros and a
    // one. A system without this file counts as having no IPv6 and skips the rest; the IPv4 check
    // has already run by then.
    if (ReadFile("/proc/net/if_inet6").value_or("").find("00000000000000000000000000000001") == std::string::npos)
        GTEST_SKIP() << "this machine has no IPv6 loopback";
    // The brackets keep the colons of the address apart from the one that papersAt puts before the
    // port.
    EXPECT_EQ(papersAt("[::1]"), 2u);
}

// The status is inserted as it stands, so it can carry further header lines after a line break.
// With missingBytes the header promises more than is sent, and the client goes on waiting for the
// rest.
std::string HTTPAnswer(const std::string& status, const std::string& body = {}, size_t missingBytes = 0)
{
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: application/ipp\r\nContent-Length: " + std::to_string(body.size() + missingBytes) +
           "\r\n\r\n" + body;
}

// Sends 11 bytes and announces 111. The s suffix is needed because the text holds zero bytes, at
// which a plain literal would end.
const std::string kHalfAReply = HTTPAnswer("200 OK", "\1\1\0\0\0\0\0\1\1\x47\0"s, 100);

// A reply to our request with media named "deep", each of which holds a collection, which holds another, and so on:
// `depth` collections in all.
std::string NestedReply(size_t depth, size_t media = 1)
{
    // Writes the tag, then name and value, each after its length in two bytes, high byte first:
    // "media-col-database" has 18 characters and gets the bytes 0 and 18. Neither may exceed 65535
    // bytes.
    const auto attribute = [](char tag, std::string_view name, std::string_view value) {
        const auto length = [](size_t size) {
            return std::string{static_cast<char>(size >> 8), static_cast<char>(size)};
        };
        return tag + length(name.size()) + std::string(name) + length(value.size()) + std::string(value);
    };
    // Inside a collection an attribute has no name of its own. The name travels as the value of a
    // separate attribute just before it.
    const auto member = [&](std::string_view name) { return attribute(IPP_TAG_MEMBERNAME, "", name); };
    std::string reply = "\2\0\0\0\0\0\0\1\1"s + attribute(IPP_TAG_CHARSET, "attributes-charset", "utf-8") +
                        attribute(IPP_TAG_LANGUAGE, "attributes-natural-language", "en") + "\4";
    for (size_t medium = 0; medium < media; ++medium) {
        // An attribute with an empty name is a further value of the one before, so all media end
        // up in a single media-col-database.
        reply += attribute(IPP_TAG_BEGIN_COLLECTION, medium ? "" : "media-col-database", "") + member("media-key") +
                 attribute(IPP_TAG_KEYWORD, "", "deep");
        // Starts at 1 because the medium itself is the first collection, while the closing loop
        // starts at 0 to close that one too. Depth 3 opens one and two more, then closes three.
        // The depth must be at least 1.
        for (size_t level = 1; level < depth; ++level)
            reply += member("nested") + attribute(IPP_TAG_BEGIN_COLLECTION, "", "");
        for (size_t level = 0; level < depth; ++level)
            reply += attribute(IPP_TAG_END_COLLECTION, "", "");
    }
    return reply + "\3";
}

TEST(PrinterPaperList, AFailureIsReportedAndTheNextChoiceAsksAgain)
{
    // The depth of 17 is one more than the 16 that the next test expects to be listed. The reply
    // with 10'001 media is nested just one deep, so it fails by number alone.
    const std::pair<Manner, std::string> printers[] = {
        {Manner::Refuses, ""},
        {Manner::AnswersAndHangsUp, HTTPAnswer("401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"Press\"")},
        {Manner::AnswersAndWaits, HTTPAnswer("200 OK", "\1\1\5\0\0\0\0\1\3"s)},  // server-error-internal-error
        {Manner::AnswersAndWaits, HTTPAnswer("302 Found\r\nLocation: /")},
        {Manner::AnswersAndHangsUp, kHalfAReply},
        // Deeper than libcups can read without exhausting the stack, and more media than a dialog should list.
        {Manner::AnswersAndWaits, HTTPAnswer("200 OK", NestedReply(20'000))},
        {Manner::AnswersAndWaits, HTTPAnswer("200 OK", NestedReply(17))},
        {Manner::AnswersAndWaits, HTTPAnswer("200 OK", NestedReply(1, 10'001))},
        // Larger than any list of papers, with no end in sight.
        {Manner::AnswersAndGoesOnChunking,
         "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nTransfer-Encoding: chunked\r\n\r\n"},
    };
    for (const auto& [manner, answer] : printers) {
        // Cut short because the nested replies run to many thousands of bytes.
        SCOPED_TRACE(answer.substr(0, 200));
        const LoopbackPrinter printer(manner, answer);
        PaperJob job;
        job.withOptions({"--device-uri", printer.uri()});
        // Choosing the printer's list again must raise a second alert. If the failure were
        // remembered as an empty list, no alert would appear.
        job.run(kOpenPrinterList + R"(
            expect window text NamedPaperCommError
            ok
            expect QPDE:27123 visible false
            choose QPDE:27101 cmd:Qppl
            expect window kind alert
            check
        )");
        // The first letter is left out to match either capitalisation. The 401 answer must not
        // lead to a password prompt, which nobody could answer here.
        EXPECT_THAT(job.out() + job.err(), testing::Not(testing::HasSubstr("assword")));
    }
}

// Up to 16 collections deep, the most that a reply may nest.
TEST(PrinterPaperList, AMediumThatHoldsCollectionsAFewDeepIsListed)
{
    // The name in the row comes from media-key, which stands beside the nested collections and
    // must be read in spite of them.
    for (const size_t depth : {5, 16}) {
        const LoopbackPrinter printer(Manner::AnswersAndWaits, HTTPAnswer("200 OK", NestedReply(depth)));
        PaperJob job;
        job.withOptions({"--device-uri", printer.uri()});
        job.run(kOpenPrinterList + R"(
            expect QPDE:27100 rows 1
            expect QPDE:27100 rows/1/2 deep
        )");
    }
}

TEST(PrinterPaperList, APrinterThatKeepsUsWaitingHoldsNothingUp)
{
    // Both ways of stalling are covered, no answer at all and half of one, and both ways for the
    // job to end after the dialog is cancelled.
    for (const auto& [manner, ending] :
         {std::pair{Manner::NeverAnswers, "cancel"}, {Manner::AnswersAndWaits, "print"}}) {
        const LoopbackPrinter printer(manner, kHalfAReply);
        PaperJob job;
        job.withOptions({"--device-uri", printer.uri()});
        // Taken before the job so that closing the dialog and ending the job count too. A steady
        // clock is not moved by changes to the system time.
        const auto start = Clock::now();
        job.run(kOpenPrinterList + R"(
            wait 1200
            expect QPDE:27123 visible true
            choose QPDE:27101 cmd:Qmpl
            choose QPDE:27101 cmd:Qppl
            wait 100
            expect QPDE:27123 visible true
            cancel
        )" + ending);
        EXPECT_LT(Clock::now() - start, 20s) << "one request alone would wait for a minute";
    }
}

// The address is not one that can be asked over IPP. The list has to come up empty at once, with
// no sign of waiting and no alert to dismiss.
TEST(PrinterPaperList, WithoutAPrinterToAskTheListIsEmpty)
{
    PaperJob().withOptions({"--device-uri", "PAP://zone/Press"}).run(kOpenPrinterList + R"(
        expect QPDE:27123 visible false
        expect QPDE:27100 rows 0
    )");
}

}  // namespace

// The rows are in the order of their names. Only the types of the type menu can be used in a job.
TEST(PrinterPaperList, NamesEveryTypeAndUsesInAJobOnlyThoseOfTheTypeMenu)
{
    const struct {
        int row;
        const char* type;
        std::optional<int> printed;  // none when the paper cannot be used
    } cases[] = {
        {2, "Bond", std::nullopt},
        {16, "Other", std::nullopt},
        {21, "Tab Stock", std::nullopt},
        {8, "Envelope", std::nullopt},
        {17, "Plain", 1},
        {20, "Labels", 9},
    };
    // One printer serves all the jobs, since a request does not change its media.
    const IPPPrinter printer(kPapersOfEveryType);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        PaperJob job;
        job.withOptions({"--device-uri", printer.uri()});
        // The last argument completes the "enabled" step and may add more. For Plain it becomes
        // "true", then "ok" and "print"; for Bond it is "false" and the steps stop with the dialog
        // open.
        job.run(kOpenPrinterList + Format(R"(
            expect QPDE:27100 rows 21
            expect QPDE:27100 rows/%d/5 '%s'
            select QPDE:27100 %d
            expect QPDE:27110 enabled %s
        )",
                                          c.row, c.type, c.row, c.printed ? "true \n ok \n print" : "false"));
        if (c.printed)
            job.expectPrinted({{"JobLevelStock/Type", *c.printed}});
    }
}
