/*
 * Drops files on the calendar window and follows one project from opening, through the import of
 * an export, to saving. Alerts, row count, title and files on disk together show which project is
 * open at each step.
 */
#include "kit/support/Autolock.h"
#include "kit/testing/InputDriver.h"
#include "tests/app/RunningProgram.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"
#include "timeline/CalView.h"
#include "timeline/CalenderWin.h"
#include "timeline/WBalken.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::EndsWith;

class DropOnTheCalendar : public RunningProgram {
protected:
    CalView* Timeline() const { return static_cast<CalenderWin*>(Calendar())->Timeline(); }

    // Returns a copy of the list, but the pointers in it last only as long as the rows do, so the
    // test fetches them again after each drop.
    std::vector<WBalken*> Rows() const
    {
        const BAutolock lock(Calendar());
        return Timeline()->Rows();
    }

    std::string Title() const
    {
        const BAutolock lock(Calendar());
        return Calendar()->Title();
    }
};

TEST_F(DropOnTheCalendar, AProjectOpensAndAnExportJoinsItUnderANewName)
{
    const std::string sample = FileContents(SampleProjectPath());
    const std::string original = PutFile(Defs("Joinery.hvn"), sample);
    const std::string projectExport
        = PutFile(HomePath("plan.xml"), FileContents(SourcePath("tests/fixtures/project-export.xml")));

    // With no project open, the export has nothing to join and only raises an alert.
    kit::driver::DropFiles(Timeline(), { projectExport });
    EXPECT_THAT(alerts.Texts(), ElementsAre("..open project first"));
    alerts.Clear();

    kit::driver::DropFiles(Timeline(), { original });
    // Counted in the file itself, as a measure independent of the rows shown.
    const size_t workers = WorkerCountIn(original);
    ASSERT_EQ(Rows().size(), workers);
    EXPECT_THAT(Title(), EndsWith("/Joinery.hvn"));

    // The import replaces the very row that takes the drop.
    kit::driver::DropFiles(Rows().front(), { projectExport });
    EXPECT_THAT(alerts.Texts(), ElementsAre(" 1 Worker\n 1 Order\n ..added"));
    EXPECT_EQ(Rows().size(), workers + 1);
    EXPECT_THAT(Title(), EndsWith("/plan_dragupdate.hvn"));

    Post('S_DA');
    EXPECT_EQ(WorkerCountIn(Defs("plan_dragupdate.hvn")), workers + 1);
    // The import was saved under the name taken from plan.xml, so the project first opened must
    // still match its source byte for byte.
    EXPECT_EQ(FileContents(original), sample);
}

}
