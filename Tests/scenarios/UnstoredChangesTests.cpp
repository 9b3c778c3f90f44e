/*
 * Makes the places where the dialog stores its files refuse a write, and checks that the user is
 * told and that earlier entries survive. Two tests mount a small file system inside the job's
 * home, which can be filled up or made read-only, and are skipped where mounting is not allowed.
 * The last puts a folder where a file belongs, which needs no mount. The disk must be mounted
 * before the first run, as it hides whatever the folder already held.
 */
#include <gmock/gmock.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>

#include "support/PaperJob.h"

namespace {

// A small file system of its own under `folder`, where the machine lets the test mount one.
class SmallDisk {
public:
    explicit SmallDisk(const std::string& folder) : folder(folder)
    {
        std::filesystem::create_directories(folder);
        // Mounting usually needs privileges. A failure is only remembered, and the test asks for
        // it through the bool conversion.
        mounted = mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
    // A copy would unmount the same folder a second time.
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk()
    {
        // Detaching works even while a file there is still open. In the tests the disk is declared
        // after the job, so it is unmounted before the job and its home are destroyed.
        if (mounted)
            umount2(folder.c_str(), MNT_DETACH);
    }

    explicit operator bool() const { return mounted; }
    // Writes blocks of 4096 bytes until one fails; a disk of 256k has room for 64 at the most.
    void fill() const
    {
        std::ofstream filler(folder + "/filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size()))
            ;
    }
    bool makeReadOnly() const
    {
        // The filler has to go first: it could not be removed from a read-only disk, and with it
        // gone a refused write is no longer due to lack of space.
        std::filesystem::remove(folder + "/filler");
        return mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    const std::string folder;
    bool mounted = false;
};

TEST(UnstoredChanges, AFullDiskOrAReadOnlyFolderLosesNoPaperAndSaysSo)
{
    PaperJob job;
    const SmallDisk disk(job.home.path("Preferences"));
    if (!disk)
        GTEST_SKIP() << "no file system can be mounted here";
    const std::string addPaper = R"(
        choose QPDE:107 SetupStockLibrary
        click cmd:SnpN
        type QPDE:22060 'Paper %'
        ok
    )";
    // Only the first percent sign is replaced, so "1" gives the paper 'Paper 1'.
    const auto adding = [&](const char* name) {
        std::string steps = addPaper;
        steps.replace(steps.find('%'), 1, name);
        return steps;
    };
    // This paper is stored while there is still room. It is the one row that the later runs must
    // find, although this dialog is cancelled.
    job.run(adding("1") + "expect QPDE:27100 rows 1 \n cancel \n cancel");

    disk.fill();
    // The list must go back to one row after the alert, and not show a paper that was never
    // stored.
    const std::string refused = R"(
        expect window title 'The change to My Paper List cannot be saved.'
        answer OK
        expect QPDE:27100 rows 1
        expect QPDE:27106 text contains '1 Items'
        cancel
        cancel
    )";
    job.run(adding("2") + refused);
    ASSERT_TRUE(disk.makeReadOnly());
    job.run(adding("3") + refused);
    // A new dialog reads the list again, so this checks the file and not just what the earlier
    // windows showed.
    job.run("choose QPDE:107 SetupStockLibrary \n expect QPDE:27100 rows 1 \n expect QPDE:27100 rows/1/2 'Paper 1'");
}

TEST(UnstoredChanges, AWatermarkThatCannotBeDeletedStaysAndIsReported)
{
    PaperJob job;
    const SmallDisk disk(job.home.path("Application Support/Orvel"));
    if (!disk)
        GTEST_SKIP() << "no file system can be mounted here";
    const std::string panel = "choose Qshl:16 BookletWatermarkPanelTitle \n";
    // Runs while the disk still takes writes, and sets the count of 9 items that must stand again
    // after the refused deletion.
    job.run(panel + "expect QPDE:6007 items 9 \n cancel");
    ASSERT_TRUE(disk.makeReadOnly());
    job.run(panel + R"(
        choose QPDE:6007 Copy
        choose QPDE:6007 Delete
        answer 'Yes Command'
        expect window title 'The watermark cannot be deleted.'
        expect window text contains 'cannot be written'
        check
        answer OK
        expect QPDE:6007 items 9
        expect QPDE:6007 text Copy
    )");
    // On Linux, errno 30 is EROFS, the error for a write to a read-only file system.
    EXPECT_THAT(job.err(), testing::HasSubstr("saveWatermarkData: Error 30 writing data to file"));
}

// A folder in a stored file's place takes no write, whoever runs the test.
TEST(UnstoredChanges, AreReportedWhereTheUserAskedToStoreThem)
{
    // header is the title of the alert that the last step must bring up, and windowAfter the kind
    // of window that must remain once it is answered. In the first case an earlier alert, about
    // the paper list itself, is answered within the steps.
    const struct {
        const char* file;
        const char* steps;
        const char* header;
        const char* windowAfter;
    } cases[] = {
        {"Preferences/com.orvel.print.stocklibrary", R"(
            choose QPDE:107 SetupStockLibrary
            click cmd:SnpN
            type QPDE:22060 Azure
            ok
            expect window text contains 'My Paper List cannot be saved'
            answer OK
            expect QPDE:27100 rows 0
            click cmd:SnpP
            click cmd:Qfun
            ok
        )",
         "The Named Paper preferences cannot be saved.", "dialog"},
        {"Preferences/com.orvel.print.inputhistory.plist", R"(
            choose Qshl:16 BookletWatermarkPanelTitle
            choose QPDE:6010 Setup...
            type QPDE:2003 Logo
            ok
        )",
         "The form name cannot be saved.", "print"},
        {"Preferences/com.orvel.print.jobnotes.plist", R"(
            choose Qshl:16 JobNotes
            click Qshl:2006
            click Qjnp:9001
            ok
        )",
         "The Job Notes preferences cannot be saved.", "print"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        PaperJob job;
        // Writing a file below the stored file's path makes that path a folder.
        job.home.write(std::string(c.file) + "/in the way", "");
        job.run(std::string(c.steps) + "\n expect window kind alert \n expect window title '" + c.header +
                "' \n check \n answer OK \n expect window kind " + c.windowAfter);
    }
}

}  // namespace
