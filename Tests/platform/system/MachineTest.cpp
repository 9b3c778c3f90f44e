#include <gmock/gmock.h>

#include "platform/system/Machine.h"
#include "support/Program.h"

namespace {

TEST(Machine, NamesAreThoseThatTheSystemsOwnProgramsGive)
{
    EXPECT_EQ(SCDynamicStoreCopyComputerName().value_or("") + '\n', RunProgram({"/bin/uname", "-n"}).out);

    const Outcome id = RunProgram({"/usr/bin/id", "-run"});
    if (id.status == 0)
        EXPECT_EQ(SCDynamicStoreCopyConsoleUser().value_or("") + '\n', id.out);
    else
        EXPECT_EQ(SCDynamicStoreCopyConsoleUser(), std::nullopt);
}

}  // namespace
