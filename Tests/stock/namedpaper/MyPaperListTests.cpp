#include "stock/namedpaper/NamedPaperScenario.h"

namespace {

TEST(MyPaperList, APaperIsMadeEditedCopiedFoundUsedAndThereNextTime)
{
    PaperJob job;
    job.run(kOpenNamedPaper + NewPaper("Heavy Gloss", "choose QPDE:22041 150") + R"(
        select QPDE:27100 1
        click cmd:SnpE
        choose QPDE:22002 StockColorBlue
        check
        ok
        expect QPDE:27100 rows/1/4 Blue
        click cmd:SnpC
        expect QPDE:22060 text 'Heavy Gloss Copy'
        choose QPDE:22002 StockColorPink
        ok
        click cmd:SnpN
        expect QPDE:1 enabled false
        click cmd:NPrp
        expect QPDE:22002 enabled false
        cancel
        expect QPDE:27106 text '1 Selected/2 Items'
        type QPDE:27102 pi
        expect QPDE:27100 rows 1
        select QPDE:27100 1
        ok
        expect QPDE:106 text contains 'Name: Heavy Gloss Copy'
        print
    )");
    job.expectPrinted({{"JobLevelStock/Color", 5}, {"JobLevelStock/Weight", 150}});
    EXPECT_EQ(job.printed("JobLevelStock/CustomName"), "Heavy Gloss Copy");

    job.withPrintedTicket().run(kOpenNamedPaper + R"(
        expect QPDE:27100 rows/1/2 'Heavy Gloss'
        select QPDE:27100 2
        check
        expect QPDE:27110 enabled false  # the job uses it
        expect cmd:SnpE enabled false
        cancel
        expect QPDE:106 text contains 'Name: Heavy Gloss Copy'
        choose QPDE:107 OtherColor StockColorGreen
    )" + kOpenNamedPaper + R"(
        select QPDE:27100 2
        expect QPDE:27110 enabled true
    )");
}

TEST(MyPaperList, WithUniqueNamesOnlyTheIntendedPaperIsReplaced)
{
    PaperJob().run(kOpenNamedPaper + NewPaper("Twin", "choose QPDE:22002 StockColorBlue") +
                   NewPaper("Twin", "choose QPDE:22002 StockColorGreen") + NewPaper("Single") +
                   ChoosePreference("Qfun") + NewPaper("SINGLE", "choose QPDE:22002 StockColorYellow") + R"(
        check
        answer Cancel
        expect QPDE:22060 text SINGLE
        ok
        answer Replace
        sort QPDE:27100 cmd:CoLr
        expect QPDE:27100 rows 3
        expect QPDE:27100 rows/3/2 SINGLE

        select QPDE:27100 1
        click cmd:SnpE
        choose QPDE:22041 60
        ok
        select QPDE:27100 2
        click cmd:SnpE
        choose QPDE:22041 90
        ok
        expect QPDE:27100 rows/1/7 60
        expect QPDE:27100 rows/2/7 90
    )");
}

}  // namespace
