/*
 * Checks how orders are scheduled: from the plan date backward through the levels of subjobs, over
 * working days, weekends, holidays and absences, down to status, hour sums and the days on which
 * workers are busy. A test builds a project text, opens it, which already plans the orders, and
 * compares the results as short spans. A span such as "03/11+4:00 - 03/12" gives the begin and end
 * day with the hours already used on that day; without hours it means the close of the day. Times
 * are integers of hours times 100 plus minutes, so 315 is 3:15.
 */
#include "tests/model/ModelFixture.h"

#include "base/Text.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// These are worker IDs. The position in the worker list is one lower, which matters for calls that
// take an index.
constexpr int32 kAnn = 1, kBob = 2;

class PlanningTest : public ModelFixture {
protected:
    // The order is planned to end on Friday 2010/03/19, from where the expected spans are counted
    // back. A job without hours takes eight, and its first number is its level.
    void OpenOrder(const std::vector<TestJob>& jobs, const std::string& bobsDays = "", int32 status = kOrderActive)
    {
        Open(WorkerText("Ann", kAnn) + WorkerText("Bob", kBob, bobsDays) + OrderText("A", "2010/03/19", jobs, status));
    }

    std::vector<std::string> Spans() const
    {
        std::vector<std::string> spans;
        for (const auto& subjob : FirstOrder().subjobs)
            spans.push_back(Span(*subjob));
        return spans;
    }
};

TEST_F(PlanningTest, BackwardFromTheEndDay)
{
    // Easter Monday makes the case ending on 04/06 skip from Tuesday to Friday 04/02, so its 16
    // hours begin at the close of 04/01.
    UseHolidays("[HD][2010/04/05][Easter Monday][deDE]\n");
    // Twelve hours ending on Friday 03/12 fill that day and take four from Thursday, which begins
    // after 4:00. Nine hours ending on Monday 03/15 pass the weekend and take one from Friday,
    // hence 03/12+7:00. A rest of 8:00 is a full day and is dropped. With days of 3:45 a rest of
    // 6:00 leaves 2:15.
    const struct {
        std::string details;
        const char* hours;
        const char* end;
        TInt rest;
        const char* span;
    } cases[] = {
        { "", "12:00", "2010/03/12", 0, "03/11+4:00 - 03/12" },
        { "", "16:00", "2010/03/12", 0, "03/10 - 03/12" },
        { "", "8:00", "2010/03/15", 0, "03/14 - 03/15" },
        { "", "9:00", "2010/03/15", 0, "03/12+7:00 - 03/15" },
        { "", "8:00", "2010/03/14", 0, "03/11 - 03/14" },
        { "", "0:00", "2010/03/12", 300, "03/11 - 03/12+3:00" },
        { "", "2:00", "2010/03/12", 300, "03/12+1:00 - 03/12+3:00" },
        { "", "8:00", "2010/03/12", 300, "03/11+3:00 - 03/12+3:00" },
        { "", "8:00", "2010/03/12", 800, "03/11 - 03/12" },
        { "", "16:00", "2010/04/06", 0, "04/01 - 04/06" },
        { "[UD][2010/03/11]\n[IL][2010/03/10]\n[SD][2010/03/09]\n", "16:00", "2010/03/12", 0, "03/07 - 03/12" },
        // Hours left over by the next subjob cannot be worked on a day off.
        { "[UD][2010/03/12]\n", "8:00", "2010/03/12", 300, "03/10 - 03/12+3:00" },
        { WeekText("7:42"), "38:30", "2010/03/12", 0, "03/07 - 03/12" },
        { WeekText("7:42"), "0:50", "2010/03/12", 0, "03/12+6:52 - 03/12" },
        { WeekText("3:45"), "1:00", "2010/03/12", 600, "03/12+1:15 - 03/12+2:15" },
        // Before and after the day table only the week model counts.
        { "[UD][2010/02/26]\n", "16:00", "2010/03/01", 0, "02/25 - 03/01" },
        { "", "16:00", "2015/01/05", 0, "01/01 - 01/05" },
    };
    for (const auto& c : cases) {
        Open(WorkerText("Ann", kAnn, c.details) + OrderText("A", "2010/03/19", { { 0, kAnn, c.hours } }));
        ProzBalken& subjob = *FirstOrder().subjobs[0];
        EXPECT_TRUE(subjob.ListUsedDaysTable(c.rest, str2CDay(c.end)));
        // The distance between the case and the start of the array is its index, which tells the
        // cases apart when one fails.
        EXPECT_EQ(Span(subjob), c.span) << "case " << &c - cases;
    }
}

TEST_F(PlanningTest, ForwardFromTheBeginDay)
{
    // The begin day itself is already over: 16 hours from the close of Friday 03/12 are worked on
    // Monday and Tuesday and end on 03/16.
    const struct {
        const char* hours;
        const char* begin;
        const char* span;
    } cases[] = {
        { "16:00", "2010/03/08", "03/08 - 03/10" },
        { "16:00", "2010/03/12", "03/12 - 03/16" },
        { "12:00", "2010/03/08", "03/08 - 03/11+4:00" },
        { "7:30", "2010/03/12", "03/12 - 03/16+7:30" },
        { "49:40", "2010/02/01", "02/01 - 02/03" },
    };
    for (const auto& c : cases) {
        OpenOrder({ { 0, kAnn, c.hours } });
        FirstOrder().subjobs[0]->CalcDaysForward(0, str2CDay(c.begin));
        EXPECT_THAT(Spans(), ElementsAre(c.span));
    }
}

TEST_F(PlanningTest, SubjobsAreSortedByLeftEdgeAndLevelledByRightEdge)
{
    // Letters count back from the last level, which is A. In the third case bar 1 ends at 9,
    // before bar 2 begins at 10, so it lies a level earlier, and bar 0 stays beside it although it
    // reaches 40. In the fourth case it is bar 1 that reaches past 10, so it shares A with bar 2,
    // and bar 0, ending at 9, is B.
    const std::pair<std::vector<std::pair<int, int>>, const char*> cases[] = {
        { { { 1, 5 }, { 6, 10 }, { 11, 15 }, { 11, 15 } }, "0C 1B 2A 3A " },
        { { { 30, 39 }, { 10, 19 }, { 20, 29 } }, "1C 2B 0A " },
        { { { 1, 40 }, { 5, 9 }, { 10, 19 } }, "0B 1B 2A " },
        { { { 1, 9 }, { 5, 40 }, { 10, 19 } }, "0B 1A 2A " },
    };
    for (const auto& [edges, expected] : cases) {
        std::string text = WorkerText("Ann", kAnn) + OrderText("A", "2010/03/19", {});
        // The index goes in as the subjob's text, so the result still tells which bar is which
        // after sorting.
        for (size_t i = 0; i < edges.size(); ++i)
            text += StringPrintf("[PB][%d][%d][2][6][1][0][8][9][%zu]\n", edges[i].first, edges[i].second, i);
        Open(text);

        std::string levels;
        int32 prio = 0;
        for (const auto& subjob : FirstOrder().subjobs) {
            levels += subjob->text + subjob->LevelLetter() + " ";
            // The stored priority is 9 for all of them; opening the project replaces it with the
            // place in the sorted list.
            EXPECT_EQ(subjob->prio, prio++);
        }
        EXPECT_EQ(levels, expected);
    }
}

TEST_F(PlanningTest, EachLevelEndsWhereTheWorkAfterItBegins)
{
    // In the first case Ann's 12 hours ending on 03/19 begin on 03/18 after 4:00, so Bob's subjob
    // ends at that hour and, with eight hours, begins at 4:00 on the day before.
    const std::pair<std::vector<TestJob>, std::vector<const char*>> cases[] = {
        { { { 0, kBob, "8:00" }, { 1, kAnn, "12:00" } }, { "03/17+4:00 - 03/18+4:00", "03/18+4:00 - 03/19" } },
        // The longest of parallel subjobs counts, wherever it stands among them.
        { { { 0, kAnn }, { 1, kAnn, "24:00" }, { 1, kBob } }, { "03/15 - 03/16", "03/16 - 03/19", "03/18 - 03/19" } },
        { { { 0, kAnn }, { 1, kAnn }, { 1, kBob, "24:00" } }, { "03/15 - 03/16", "03/18 - 03/19", "03/16 - 03/19" } },
        // Finished work and notes take no time away from what comes before them.
        { { { 0, kAnn }, { 1, kBob, "24:00", kSubjobReady }, { 2, kAnn } },
            { "03/17 - 03/18", "03/15 - 03/18", "03/18 - 03/19" } },
        { { { 0, kAnn }, { 1, kInfoFieldID, "24:00" }, { 2, kAnn } },
            { "03/17 - 03/18", "03/15 - 03/18", "03/18 - 03/19" } },
        // Below the last level, a parallel subjob takes its neighbour's begin rest as its end rest.
        { { { 0, kAnn }, { 0, kBob, "10:00" }, { 1, kAnn } },
            { "03/17+6:00 - 03/18+6:00", "03/17+6:00 - 03/18", "03/18 - 03/19" } },
    };
    for (const auto& [jobs, spans] : cases) {
        OpenOrder(jobs);
        EXPECT_THAT(Spans(), ElementsAreArray(spans));
    }
}

TEST_F(PlanningTest, StatusFollowsTheSubjobs)
{
    const TestJob open {}, ready { 0, kAnn, "8:00", kSubjobReady }, note { 0, kInfoFieldID };
    // A note or a subjob marked for deletion keeps the order from being closed although the real
    // work is ready. Break, preview and closed are kept whatever the subjobs say, except that a
    // closed order without subjobs becomes a preview.
    const struct {
        int32 before;
        std::vector<TestJob> jobs;
        int32 after;
    } cases[] = {
        { kOrderProgress, { open, open }, kOrderActive },
        { kOrderActive, { ready, open }, kOrderProgress },
        { kOrderActive, { ready, ready }, kOrderClosed },
        { kOrderActive, { ready, note }, kOrderProgress },
        { kOrderActive, { ready, { 0, kAnn, "8:00", kSubjobDelete } }, kOrderProgress },
        { kOrderBreak, { ready }, kOrderBreak },
        { kOrderPreview, { ready }, kOrderPreview },
        { kOrderClosed, { open }, kOrderClosed },
        { kOrderClosed, {}, kOrderPreview },
    };
    for (const auto& c : cases) {
        OpenOrder(c.jobs, "", c.before);
        EXPECT_EQ(FirstOrder().status, c.after) << "case " << &c - cases;
    }
}

TEST_F(PlanningTest, LateFlagAndHourSums)
{
    OpenOrder({ { 0, kAnn, "0:45", kSubjobReady }, { 1, kAnn, "0:45" }, { 2, kBob, "2:30" }, { 3, kInfoFieldID } });
    // 0:45 + 0:45 + 2:30 is 4:00; the note adds nothing. Without the ready subjob 3:15 is left
    // open. Adding the integers as plain decimals would give 340 and 295.
    EXPECT_EQ(FirstOrder().allHours, 400);
    EXPECT_EQ(FirstOrder().openHours, 315);
    EXPECT_FALSE(FirstOrder().late);
    // The deadline was the plan date itself, which is still in time. One day less makes the order
    // late.
    FirstOrder().NewODli("2010/03/18", true);
    EXPECT_TRUE(FirstOrder().late);
}

TEST_F(PlanningTest, WorkThatNeverGetsDoneMakesTheOrderUnplannable)
{
    // Bob has no hours on any day, so a search for enough working days would find none. His subjob
    // still gets a span of one day, and the work around it stays placed.
    OpenOrder({ { 0, kBob }, { 1, kAnn } }, WeekText("0:00"));
    EXPECT_FALSE(FirstOrder().plannable);
    EXPECT_THAT(Spans(), ElementsAre("03/17 - 03/18", "03/18 - 03/19"));

    // Bob now works on Mondays alone. The change takes effect once the workers and then the orders
    // of this worker are checked, in that sequence. The 1 is Bob's index, not his ID.
    Workers().GetWorkerWithID(kBob)->week[0].hours = 800;
    Workers().CheckAllWorkers();
    Orders().CheckOrdersWithWorker(1);
    EXPECT_TRUE(FirstOrder().plannable);
    // The last Monday up to 03/18 is 03/15, so the subjob begins at the close of Sunday 03/14.
    EXPECT_EQ(Spans()[0], "03/14 - 03/18");

    // Here the worker has time, but the amount of work is beyond what can be planned.
    OpenOrder({ { 0, kAnn, "20000000:00" } });
    EXPECT_FALSE(FirstOrder().plannable);
}

TEST_F(PlanningTest, HierarchyRuleSwitchesItselfOffOnce)
{
    // The later level is ready while the earlier one is open, which breaks the rule. Both orders
    // do so, yet there is one alert, because the first switches the option off.
    const std::vector<TestJob> jobs { { 0 }, { 1, kAnn, "8:00", kSubjobReady } };
    prefsdata |= kOptionKeepHierarchy;
    Open(WorkerText("Ann", kAnn) + OrderText("A", "2010/03/19", jobs) + OrderText("B", "2010/03/19", jobs));
    EXPECT_FALSE(HasOption(kOptionKeepHierarchy));
    EXPECT_EQ(FirstOrder().subjobs[1]->status, kSubjobReady);
    EXPECT_THAT(fAlerts.Texts(), ElementsAre(" [x] hierarchy to be maintained \n ....SWITCH REMOVED !!"));
}

TEST_F(PlanningTest, HierarchyRuleReopensAShownSubjob)
{
    OpenOrder({ { 0 }, { 1, kAnn, "8:00", kSubjobReady } });
    BView bars(BRect(0, 0, 300, 100), "bars", B_FOLLOW_NONE, 0);
    // A subjob attached to a view counts as shown. It is set back to open, so the order is active
    // again and the option stays on, unlike for subjobs that are not shown.
    bars.AddChild(FirstOrder().subjobs[1].get());
    prefsdata |= kOptionKeepHierarchy;
    FirstOrder().PruefeOrder(false);
    EXPECT_EQ(FirstOrder().status, kOrderActive);
    EXPECT_TRUE(HasOption(kOptionKeepHierarchy));

    // The order owns the subjob, and destroying it takes it out of the view. That has to happen
    // before the view goes out of scope, since a view deletes the children it still has.
    FirstOrder().subjobs.pop_back();
    EXPECT_EQ(bars.CountChildren(), 0);
}

TEST_F(PlanningTest, MoveDaysAreTheLeastRoomOrTheLastCollision)
{
    // Both subjobs begin on 03/18.
    OpenOrder({ { 0, kAnn }, { 0, kBob }, { 0, kInfoFieldID, "80:00" } });
    // The result is begin minus busy day minus one. With Bob busy until 03/14, the days 15 to 17
    // are free, which is 3; Ann's 5 is more room and does not count. A collision outweighs free
    // room, and the latest busy day decides: 18 - 21 - 1 is -4. Counted in working days, 03/12 to
    // 03/17 gives 4 instead of 6, and a collision gives 0.
    const struct {
        const char* annBusy;
        const char* bobBusy;
        int32 calendarDays;
        int32 workingDays;
    } cases[] = {
        { "2010/03/12", "2010/03/14", 3, 3 },
        { "2010/03/11", "2010/03/01", 6, 4 },
        { "2010/03/19", "2010/03/21", -4, 0 },
        { "2010/03/21", "2010/03/19", -2, 0 },
        { "2010/03/18", "2010/03/12", -1, 0 },
    };
    for (const auto& c : cases) {
        Workers().GetWorkerWithID(kAnn)->fsPoint = str2CDay(c.annBusy);
        Workers().GetWorkerWithID(kBob)->fsPoint = str2CDay(c.bobBusy);
        EXPECT_EQ(FirstOrder().DaysToWkoFSPoint(kCalendarDays), c.calendarDays) << "case " << &c - cases;
        EXPECT_EQ(FirstOrder().DaysToWkoFSPoint(kWorkingDays), c.workingDays) << "case " << &c - cases;
    }
    // An order on break is not moved, so the busy days set in the last case have no effect.
    FirstOrder().status = kOrderBreak;
    EXPECT_EQ(FirstOrder().DaysToWkoFSPoint(kCalendarDays), 0);
}

TEST_F(PlanningTest, StampingKeepsWorkersBusyUnlessStressless)
{
    OpenOrder({ { 0, kAnn }, { 1, kAnn }, { 2, kBob, "12:00" } });
    Workers().GetWorkerWithID(kBob)->multiuse = true;
    FirstOrder().StampWkoFSPoint();
    // Bob's 12 hours begin on 03/18 after 4:00, which is where the second of Ann's subjobs ends
    // and she is free again.
    EXPECT_EQ(ShortDay(FirstWorker().fsPoint), "03/18+4:00");
    // With multiuse set, Bob's busy day stays on the day before today, yet he is still marked as
    // stamped.
    EXPECT_EQ(ShortDay(Workers().GetWorkerWithID(kBob)->fsPoint), "02/28");
    EXPECT_TRUE(Workers().GetWorkerWithID(kBob)->fsStamped);
}

TEST_F(PlanningTest, EachWorkersRowIsToldOnce)
{
    OpenOrder({ { 0, kBob }, { 1, kAnn }, { 2, kBob }, { 3, kInfoFieldID } });
    StartApp();
    FirstOrder().PruefeOrder(true);
    // Bob has two subjobs but his row is told once, Ann's follows, and the note has no row to
    // tell.
    EXPECT_EQ(Posts().Codes(), "TUPD WBRO WBRO OSAM");
    EXPECT_EQ(Posts().With('WBRO')[0].GetInt32("xworker", -1), 1);
    EXPECT_EQ(Posts().With('WBRO')[1].GetInt32("u_order", -1), FirstOrder().id);

    Posts().Clear();
    DaStMode = DSM_AP1;
    FirstOrder().SendToCal();
    // Sending to the calendar and destroying Bob's first subjob together lead to a single message
    // for his row.
    FirstOrder().subjobs.erase(FirstOrder().subjobs.begin());
    EXPECT_EQ(Posts().Codes(), "TUPD WBRO");
    EXPECT_EQ(Posts().WaitFor('WBRO').GetInt32("pbID", -1), kBob);
}

} // namespace
