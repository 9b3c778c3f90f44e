/*
 * Feeds the importer files it must turn down, and one whose document type it must pass over. Each
 * refused path goes in alone, and the return code, the diagnostics, the skipped list and the
 * ticket's items are then held against what is expected. The ticket is copied once, before the
 * first path, so a change made by one path also shows for those after it.
 */
#include <sys/stat.h>

#include <filesystem>

#include "jobticket/import/ImportTest.h"
#include "platform/system/Files.h"

TEST_F(ImportTest, UnreadableFileChangesNothingAndIsNamedInOneLine)
{
    const std::string good = JobTicket(At("sides", "keyword", "one-sided"));
    const std::string goodPath = home.write("good.xml", good);
    std::string deep;
    for (int level = 0; level < 5000; ++level)
        deep = "<a>" + deep + "</a>";
    // Opening a pipe for reading waits for a writer, and none comes here, so an importer that
    // simply opened it would hang.
    ASSERT_EQ(mkfifo(home.path("pipe").c_str(), 0600), 0);
    const std::string large = home.write("large", "");
    // Extending the empty file puts it one byte past the limit without writing any contents.
    std::filesystem::resize_file(large, kLargestUsualFile + 1);

    using enum ZUMTFileProblem;
    // Declaring an entity is enough for HasEntities, even when, as in the entity case, nothing
    // refers to it.
    const std::pair<std::string, ZUMTFileProblem> files[] = {
        {home.path("missing"), Unreadable},
        {home.path(), Unreadable},
        {home.path("pipe"), Unreadable},
        {"/dev/zero", Unreadable},
        {large, Unreadable},
        {"file://" + goodPath, Unreadable},
        {home.write("empty", ""), NotXML},
        {home.write("truncated", good.substr(0, good.size() - 3)), NotXML},
        {home.write("foreign", "<plist><job-template-attributes/></plist>"), NotJobTicket},
        {home.write("deep", JobTicket(deep)), TooDeep},
        {home.write("encoding", "<?xml version='1.0' encoding='Shift_JIS'?>" + JobTicket("\x81\xff\xff")), NotXML},
        {home.write("entity", "<!DOCTYPE zumt [<!ENTITY a 'aaaa'>]>" + good), HasEntities},
        {home.write("parameter", "<!DOCTYPE zumt [<!ENTITY % a SYSTEM '" + goodPath + "'> %a;]>" + good), HasEntities},
        {home.write("outside", "<!DOCTYPE zumt SYSTEM '" + home.write("outside.dtd", "<!ENTITY a 'Eve'>") + "'>" +
                                   JobTicket(At("job-recipient-name", "name", "&a;"))),
         HasEntities},
    };
    const Dictionary before = Dictionary::CopyOf(PMTicketGetItems(settings()));
    for (const auto& [path, problem] : files) {
        std::vector<SkippedJobTicket> skipped;
        testing::internal::CaptureStderr();
        EXPECT_EQ(ZUMTImportFiles({&path, 1}, &skipped), -208) << path;
        const std::string diagnostics = testing::internal::GetCapturedStderr();
        EXPECT_THAT(diagnostics, testing::HasSubstr(path));
        EXPECT_EQ(std::ranges::count(diagnostics, '\n'), 1) << diagnostics;
        EXPECT_TRUE(CFEqual(before.get(), PMTicketGetItems(settings()))) << path;
        ASSERT_EQ(skipped.size(), 1u) << path;
        EXPECT_EQ(skipped[0].path, path);
        EXPECT_EQ(skipped[0].problem, problem) << path << ": " << diagnostics;
    }
}

TEST_F(ImportTest, DoesNotReadTheDocumentType)
{
    // The markup after the entity is malformed, so fetching this file would spoil the import.
    // Unlike the outside case above, the ticket refers to no entity.
    const std::string type = "<!DOCTYPE zumt SYSTEM '" + home.write("broken.dtd", "<!ENTITY a 'a'> <!!") + "'>";
    EXPECT_EQ(Setting(Imported(type + JobTicket(At("sides", "keyword", "one-sided"))), ".FinishingDuplex"), "1");
}
