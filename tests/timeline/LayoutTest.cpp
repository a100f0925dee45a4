// The sample project's layout against the files in tests/fixtures/timeline. After an intended change, run
// these tests with HARVETONE_UPDATE_EXPECTED=1 and read the difference before committing it.

#include "settings/Prefs.h"
#include "tests/support/Sandbox.h"
#include "tests/timeline/LayoutDump.h"
#include "tests/timeline/TimelineFixture.h"

#include <cstdlib>

namespace {

// The name serves twice, as the test's suffix and as the expected file's name. It must therefore
// be unique and hold just letters, digits and underscores, as GoogleTest demands.
struct LayoutCase {
    const char* name;
    uint32 command;
    int32 months;
};

// PrintToStringParamName() builds the test names from this output.
void PrintTo(const LayoutCase& layout, std::ostream* out)
{
    *out << layout.name;
}

class Layout : public TimelineFixture, public testing::WithParamInterface<LayoutCase> { };

TEST_P(Layout, MatchesTheExpectedFile)
{
    const LayoutCase& layout = GetParam();
    // Set before the sample is opened, because opening builds the rows and the info row has to be
    // among them.
    Locked([] { Prefs::getSTPrefs()->add_infobar = true; });
    OpenSample();
    ShowMonths(layout.months);
    // This command needs an order's id in its message, which a bare code cannot carry.
    if (layout.command == 'sA_1')
        ShowOnlyOrder("Kitchen");
    else
        Send(layout.command);

    const std::string dump = Locked([&] { return DumpLayout(*Timeline()); });
    const std::string path = SourcePath(std::string("tests/fixtures/timeline/") + layout.name + ".txt");
    // With the variable set the file is written first and then compared with itself.
    if (std::getenv("HARVETONE_UPDATE_EXPECTED"))
        PutFile(path, dump);
    EXPECT_EQ(dump, FileContents(path));
}

INSTANTIATE_TEST_SUITE_P(Sample, Layout,
    testing::Values(LayoutCase { "worker_capacity_3", 'AMOD', 3 }, LayoutCase { "worker_calendar_1", 'LMOD', 1 },
        LayoutCase { "worker_calendar_3", 'LMOD', 3 }, LayoutCase { "worker_calendar_12", 'LMOD', 12 },
        LayoutCase { "worker_calendar_24", 'LMOD', 24 }, LayoutCase { "order_calendar_3", 'XMOD', 3 },
        LayoutCase { "order_calendar_12", 'XMOD', 12 }, LayoutCase { "one_order_3", 'sA_1', 3 }),
    testing::PrintToStringParamName());

} // namespace
