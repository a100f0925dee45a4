/*
 * Checks where the program sends each command code and what the codes do to windows, the plan and
 * settings. Codes are posted to the application, and the log called routed records what is handed
 * on, with the class of the receiving window. Tests that read the model take the project lock
 * after Post has returned and give it back before the next Post.
 */
#include "base/ProjectLock.h"
#include "kit/testing/InputDriver.h"
#include "model/ProjectFile.h"
#include "model/STOrder.h"
#include "settings/Prefs.h"
#include "tests/app/RunningProgram.h"
#include "tests/support/FakeProgram.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Router : public RunningProgram {
protected:
    // Clears the log first, so only this code's deliveries count. The classes come back in the
    // order of delivery, and a code that is handed to no window gives an empty list.
    std::vector<int32> ClassesReachedBy(uint32 code)
    {
        routed.Clear();
        Post(code);
        std::vector<int32> classes;
        for (const BMessage& message : routed.With(code))
            classes.push_back(message.GetInt32("class"));
        return classes;
    }

    static size_t WindowCount() { return kit::driver::VisibleWindows().size(); }

    static std::string Content()
    {
        ProjectLock lock;
        return ProjectContent();
    }
};

TEST_F(Router, CodesGoToTheClassOfTheirWindow)
{
    const std::pair<uint32, std::vector<int32>> cases[] = { { 'WD_8', { 1 } }, { 'eMem', { 2 } }, { 'CBUP', { 3 } },
        { 'MNwk', { 4 } }, { 'TUPD', { 6 } }, { 'SW_p', { 8 } }, { 'EPTR', { 9 } }, { 'Hres', { 11 } },
        { 'CCCU', { 12 } }, { 'CCAC', { 1, 3 } }, { 'O_no', { 3, 4 } }, { 'WDel', { 1 } }, { 'WD_7', {} },
        { '_MWC', {} }, { 'qjCL', {} }, { 'OPTO', {} }, { 'WADD', {} }, { 'WCST', {} } };
    for (const auto& [code, classes] : cases)
        EXPECT_EQ(ClassesReachedBy(code), classes) << routed.Codes();
    // Though commands such as 'WADD' were among the codes, none may open a window or create a
    // project while no project is open.
    EXPECT_EQ(WindowCount(), 1u);
    EXPECT_EQ(WorkerCount(), 0u);

    OpenSample();
    // The same code reached no class above; it is handed on only once a project is open.
    EXPECT_THAT(ClassesReachedBy('_MWC'), ElementsAre(3));
}

TEST_F(Router, EachToolWindowOpensOnceAndClosesOnItsCode)
{
    const std::pair<uint32, uint32> windows[] = { { 'WQWO', '3000' }, { 'WQOO', '2000' }, { 'TART', '4000' },
        { 'WQMO', '5000' }, { 'PREF', '6000' }, { 'E000', '8000' }, { 'H000', '9000' } };
    for (const auto& [open, close] : windows) {
        // The second round shows that a closed window can be opened again. Within a round, 'WQCO'
        // brings the calendar forward, and repeating the open code must raise the existing window,
        // so the count stays at two.
        for (int round = 0; round < 2; ++round) {
            Post(open);
            Post('WQCO');
            EXPECT_EQ(kit::driver::ActiveWindow(), Calendar());
            Post(open);
            EXPECT_EQ(WindowCount(), 2u);
            EXPECT_NE(kit::driver::ActiveWindow(), Calendar());
            Post(close);
            EXPECT_EQ(WindowCount(), 1u);
        }
    }
}

TEST_F(Router, ALocaleChangeLeavesThreeWindowsAndEscapeOnlyTheCalendar)
{
    for (uint32 open : { 'WQWO', 'WQOO', 'TART', 'WQMO', 'PREF', 'E000', 'H000' })
        Post(open);
    // The calendar and the seven tool windows.
    ASSERT_EQ(WindowCount(), 8u);
    Post(B_LOCALE_CHANGED);
    EXPECT_EQ(WindowCount(), 3u);
    kit::driver::PressKey(Calendar(), B_ESCAPE_KEY);
    EXPECT_THAT(kit::driver::VisibleWindows(), ElementsAre(Calendar()));
}

TEST_F(Router, EveryPassChangesThePlanAndTheUndoTakesItBack)
{
    OpenSample();
    const std::string before = Content();
    // Each pass is undone before the next, so all of them start from the same plan. The
    // comparisons use EXPECT_TRUE because EXPECT_EQ would print both whole plans on a failure.
    for (uint32 pass : { 'OPTO', 'OPTE', 'OPTD', 'OPTC', 'OP|<' }) {
        Post(pass);
        EXPECT_TRUE(Content() != before) << pass;
        Post('RPDL');
        EXPECT_TRUE(Content() == before) << pass;
    }
}

TEST_F(Router, TheSortButtonTakesTurnsBetweenPlanDateAndDeadline)
{
    OpenSample();
    for (int32 expected : { kSortedByDeadline, kSortedByPlanDate, kSortedByDeadline }) {
        Post('C2PR');
        // Released at the end of each round, before the next Post waits for the program.
        ProjectLock lock;
        EXPECT_EQ(STOrder::getSTOrder()->lastSort, expected);
    }
}

TEST_F(Router, TheMinimumGapStaysBetweenOneAndFourteenDays)
{
    OpenSample();
    // Three steps down reach the lower limit of 1 from the sample's setting.
    for (int i = 0; i < 3; ++i)
        Post('OOF-');
    alerts.Clear();
    for (int i = 0; i < 15; ++i)
        Post('OOF+');

    // From 1 to 14 are thirteen steps, each with its alert. The last two of the fifteen posts meet
    // the limit and raise none.
    ASSERT_EQ(alerts.Count(), 13u);
    EXPECT_THAT(alerts.Texts().back(), testing::HasSubstr("min. Offset between Orders: 14"));
    ProjectLock lock;
    EXPECT_EQ(Prefs::getSTPrefs()->min_ord_offset, 14);
}

TEST_F(Router, ReloadingTheHolidaysKeepsThePlanAndTellsTheCalendar)
{
    OpenSample();
    const std::string before = Content();
    routed.Clear();
    Post('Hrel');
    EXPECT_EQ(Content(), before);
    EXPECT_THAT(routed.Codes(), testing::HasSubstr("WBRA CVMO Hrog"));
}

TEST_F(Router, ShowsTheAboutBoxAndTheBirthdayPage)
{
    // Takes the place of the real xdg-open and records its arguments, so no browser starts.
    FakeProgram opener("xdg-open");
    const std::string page = PutFile(HomePath("people/Birthday.html"), "");
    Post(B_ABOUT_REQUESTED);
    Post('8889');
    EXPECT_THAT(alerts.Texts(), ElementsAre(StartsWith(" Harvetone 20100406\n ")));
    EXPECT_THAT(opener.WaitForCall(), ElementsAre(page));
}

TEST_F(Router, APageThatNothingCanOpenIsNamedInAnAlert)
{
    const std::string page = HomePath("people/Birthday.html");
    const std::string expected = "No program could open this file. You can open it yourself:\n" + page;
    {
        // An opener that succeeds must raise no alert, which is why the list at the end has only
        // two entries: one for the opener that exits with 3 and one for the opener that cannot be
        // found.
        const FakeProgram opener("xdg-open");
        Post('8889');
        opener.WaitForCall();
    }
    {
        const FakeProgram noBrowser("xdg-open", 3);
        Post('8889');
        ASSERT_TRUE(alerts.WaitForAlert(0));
    }
    // Copied into a string, because the pointer from getenv may no longer be valid after setenv.
    const std::string path = getenv("PATH");
    setenv("PATH", SandboxPath("nothing").c_str(), 1);
    Post('8889');
    setenv("PATH", path.c_str(), 1);
    ASSERT_TRUE(alerts.WaitForAlert(1));
    EXPECT_THAT(alerts.Texts(), ElementsAre(expected, expected));
}

}
