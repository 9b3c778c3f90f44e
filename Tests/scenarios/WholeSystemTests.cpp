// Both bundles at once, in the hands of a thorough user, a careless one, and files that lie.
#include <random>

#include "platform/foundation/CFPropertyList.h"
#include "platform/foundation/CFValues.h"
#include "platform/foundation/Format.h"
#include "platform/system/Files.h"
#include "support/IPPPrinter.h"
#include "support/LoopbackPrinter.h"
#include "support/PaperJob.h"

using testing::HasSubstr;

namespace {

// Must match the number of choices in Qshl:16 that the wandering is to reach, as it is both the
// loop's end and the spacing of the seeds.
constexpr int kPanelCount = 6;

std::string EveryWindow()
{
    return ReadFile(ORVEL_SOURCE_DIR "/Tests/scenarios/windows.steps").value();
}

// Each panel gets its own seed, and those of different callers do not overlap: seed 3 gives 19 to
// 24 for the six panels, and seed 4 gives 25 to 30. A failing walk can therefore be repeated.
std::string WanderOnEveryPanel(int seed, int stepsOnEach)
{
    std::string steps;
    for (int panel = 1; panel <= kPanelCount; ++panel)
        steps += Format("pane features \n choose Qshl:16 @%d \n wander %d %d \n", panel, seed * kPanelCount + panel,
                        stepsOnEach);
    return steps;
}

// The export comes first, because the import reads the file that it wrote.
const std::string kExportAndImport = R"(
    pane features
    choose Qshl:16 @6
    click QPDE:652
    file job.xml
    click QPDE:651
    file job.xml
)";

using EachSystem = testing::TestWithParam<const char*>;
INSTANTIATE_TEST_SUITE_P(WholeSystem, EachSystem, testing::Values("10.3", "10.4", "10.5"));

// The steps file has to enter the values looked for here and export the job as job.xml, so a
// change to it may need one here as well.
TEST_P(EachSystem, EveryWindowIsWholeAndWhatItSetsReachesTheJobTicket)
{
    const IPPPrinter printer(kPapersOfEveryType);
    PaperJob job;
    job.withOptions({"--system-version", GetParam(), "--device-uri", printer.uri()}).run(EveryWindow());
    EXPECT_THAT(job.err(), testing::Not(HasSubstr("There is no picture")));
    EXPECT_EQ(job.printed("JobLevelStock/CustomName"), "Cream Laid");

    const std::string exported = job.home.read("job.xml");
    for (const char* part : {">ivory<", "Letterhead", "Ann", "<cover-front", "<insert-sheet", "<page-overrides"})
        EXPECT_THAT(exported, HasSubstr(part));
}

TEST_P(EachSystem, WanderingBreaksNothing)
{
    const LoopbackPrinter printer(LoopbackPrinter::Manner::NeverAnswers);
    // The fourth character is the digit after the point, so "10.4" gives 4. Seeds 3 and 5 run with
    // the printer that never answers, and 4 without a device.
    const int seed = GetParam()[3] - '0';
    PaperJob job;
    job.withOptions({"--system-version", GetParam()});
    if (seed % 2)
        job.withOptions({"--device-uri", printer.uri()});
    const TemporaryFolder usersOwn;
    job.withEnvironment("XDG_CONFIG_HOME=" + usersOwn.path());
    job.run(kExportAndImport + WanderOnEveryPanel(seed, 100) + "print");
    // XDG_CONFIG_HOME points to an empty folder, so any file in it was written outside the job's
    // own home.
    EXPECT_THAT(ListFilesRecursively(usersOwn.path()), testing::IsEmpty());
}

// A copy in which every third value, and now and then a whole dictionary or array, is `lie`.
Ref<CFTypeRef> Falsify(CFTypeRef value, CFTypeRef lie, std::mt19937& dice)
{
    // Collections are replaced less often, one time in ten, so that enough of the structure
    // survives for lies to turn up deep inside it. The value passed to Falsify itself is never
    // replaced, only its members: a dictionary comes back as a dictionary.
    const auto member = [&](CFTypeRef each) {
        const bool isCollection = CFCast<CFDictionaryRef>(each) || CFCast<CFArrayRef>(each);
        return dice() % (isCollection ? 10 : 3) == 0 ? Retained(lie) : Falsify(each, lie, dice);
    };
    if (const auto dictionary = CFCast<CFDictionaryRef>(value)) {
        const auto copy = Adopt(CFDictionaryCreateMutable());
        for (const auto& [key, each] : CFDictionaryGetEntries(dictionary))
            CFDictionarySetValue(copy, key, member(each));
        return copy;
    }
    if (const auto array = CFCast<CFArrayRef>(value)) {
        const auto copy = Adopt(CFArrayCreateMutable());
        for (const auto& each : CFArrayGetValues(array))
            CFArrayAppendValue(copy, member(each));
        return copy;
    }
    return Retained(value);
}

// They are the largest 32-bit and 64-bit integers, a large negative one, a real beyond any integer
// type, a text with format directives, and an array whose elements differ in type.
constexpr const char* kLies[] = {
    "<integer>2147483647</integer>",
    "<integer>-2147483647</integer>",
    "<integer>9223372036854775807</integer>",
    "<real>1e300</real>",
    "<string>%@%n</string>",
    "<array><dict/><true/></array>",
};

using Lies = testing::TestWithParam<int>;
INSTANTIATE_TEST_SUITE_P(WholeSystem, Lies, testing::Range<int>(0, std::size(kLies)));

// An honest run first fills the home and the ticket. Both are then falsified, and the dialog must
// get through two more runs with them.
TEST_P(Lies, InTheTicketAndThePreferencesBreakNothing)
{
    const auto holder = DictionaryFromXML(std::string("<key>lie</key>") + kLies[GetParam()]);
    // The value belongs to holder, which must live as long as lie is used.
    CFTypeRef lie = CFDictionaryGetValue(holder, "lie");
    // The seed is the parameter, so a failing case draws the same numbers when it is repeated.
    std::mt19937 dice(GetParam());

    const IPPPrinter printer(kPapersOfEveryType);
    PaperJob job;
    ASSERT_TRUE(job.withOptions({"--device-uri", printer.uri()}).run(EveryWindow()));
    for (const std::string& path : ListFilesRecursively(job.home.path())) {
        // Files that do not read as a dictionary are left as they are.
        if (const auto contents = DictionaryFromFile(path)) {
            ASSERT_FALSE(ReplaceFile(path, CFPropertyListCreateXMLData(Falsify(contents, lie, dice))));
        }
    }
    const auto ticket = Adopt(CFDictionaryCreateMutableCopy(CFCast<CFDictionaryRef>(Falsify(job.ticket(), lie, dice))));
    // The host itself refuses a ticket whose choices are no dictionary.
    CFDictionarySetValue(ticket, "PPDChoices", Falsify(CFDictionaryGetValue(job.ticket(), "PPDChoices"), lie, dice));
    job.withTicket(ticket);
    job.run("pane accounting \n" + kExportAndImport + "cancel");
    job.run(WanderOnEveryPanel(GetParam(), 25) + "print");
}

}  // namespace
