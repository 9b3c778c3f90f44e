#include <gmock/gmock.h>

#include "support/PaperJob.h"

namespace {

// A folder in a stored file's place takes no write, whoever runs the test.
TEST(UnstoredChanges, AreReportedWhereTheUserAskedToStoreThem)
{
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
        job.home.write(std::string(c.file) + "/in the way", "");
        job.run(std::string(c.steps) + "\n expect window kind alert \n expect window title '" + c.header +
                "' \n check \n answer OK \n expect window kind " + c.windowAfter);
    }
}

}  // namespace
