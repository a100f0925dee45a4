/*
 * Runs the planning passes by the number of their function key and compares the plan dates, three
 * state flags and the posted messages with fixed values. Most tests open a small queue, press keys
 * and then undo with key 5, which brings back the dates from before the first pass. A settled plan
 * refuses further passes until that undo, and a successful save makes the optimised dates the new
 * ones.
 */
#include "tests/model/ModelFixture.h"

#include "model/ProjectFile.h"
#include "tests/support/Sandbox.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class OptimiserTest : public ModelFixture {
protected:
    // Two orders of one worker, and one that no pass may touch.
    void OpenQueue()
    {
        // A takes Ann two days of 8 hours and B one. Offer is a preview, so its date of 06/01 has
        // to survive each pass.
        Open(WorkerText("Ann", 1) + OrderText("A", "2010/04/30", { { 0, 1, "16:00" } })
            + OrderText("B", "2010/05/14", { {} }) + OrderText("Offer", "2010/06/01", { {} }, kOrderPreview));
    }

    void Press(int32 functionKey)
    {
        // 5 is the undo, the other keys are passes. A number without a case does nothing.
        switch (functionKey) {
        case 1:
            return Orders().OptimiertDiffTimesA();
        case 2:
            return Orders().OptimiertToLeftDay(kGapBetweenOrders);
        case 3:
            return Orders().OptimiertDiffTimesD(true);
        case 4:
            return Orders().OptimiertDiffTimesC();
        case 5:
            return Orders().RestorePDL();
        case 9:
            return Orders().OptimiertDiffTimesR();
        }
    }

    std::string State() const
    {
        // One digit per flag: "110" means that old dates are kept and a pass has run, but the plan
        // hasn't settled; "111" means it has settled, and "000" is the state without a pass.
        return std::to_string(Orders().planDatesSaved) + std::to_string(Orders().optimised)
            + std::to_string(Orders().nothingMoved);
    }
};

TEST_F(OptimiserTest, EveryPassAndItsUndo)
{
    // From Monday 03/01, key 2 puts A's two days on 03/01 and 03/02. Two days stay free, so B's
    // single day is 03/05. Key 1 moves both orders one day earlier.
    const struct {
        int32 key;
        const char* planDates;
        const char* state;
        const char* posts;
    } cases[] = {
        { 1, "04/29 05/13 06/01", "110", "WBRA CFKS" },
        { 2, "03/02 03/05 06/01", "111", "WBRA TUPD CFKS" },
        { 3, "03/05 03/09 06/01", "110", "WBRA CFKS" },
        { 4, "03/04 03/06 06/01", "110", "WBRA CFKS" },
        { 9, "03/10 03/18 06/01", "111", "WBRA TUPD CFKS CFKS" },
    };
    OpenQueue();
    StartApp();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Press(c.key);
        EXPECT_EQ(PlanDates(), c.planDates);
        EXPECT_EQ(State(), c.state);
        EXPECT_EQ(Posts().Codes(), c.posts);
        EXPECT_EQ(Orders().minimumGap, 2);

        Posts().Clear();
        Press(5);
        // The second undo has nothing to bring back and must post nothing: the codes below appear
        // once, not twice.
        Press(5);
        EXPECT_EQ(PlanDates(), "04/30 05/14 06/01");
        EXPECT_EQ(Span(*FirstOrder().subjobs[0]), "04/28 - 04/30");
        EXPECT_EQ(State(), "000");
        EXPECT_EQ(Posts().Codes(), "WBRA CFKS");
        Posts().Clear();
    }
}

TEST_F(OptimiserTest, SettledStateRefusesPassesAndSorts)
{
    OpenQueue();
    // Key 2 settles the plan at once, so the five presses after it must leave its dates alone.
    for (int32 key : { 2, 9, 1, 3, 4, 2 })
        Press(key);
    EXPECT_EQ(PlanDates(), "03/02 03/05 06/01");

    // The early date would bring Offer to the front, so the unchanged order of names shows that
    // the sort was refused.
    OrderNamed("Offer").NewODli("2010/01/01", false);
    Orders().Sort2DeadDatum();
    EXPECT_EQ(OrderNames(), "A B Offer");
    EXPECT_THAT(fAlerts.Texts(), ElementsAre("to change prioryty, plaese press [F5] first"));
}

TEST_F(OptimiserTest, SingleStepsSettleAndOneUndoDropsThemAll)
{
    OpenQueue();
    // The limit lets a pass that never settles fail the checks below instead of hanging the test.
    for (int32 presses = 0; presses < 100 && !Orders().nothingMoved; ++presses)
        Press(1);
    EXPECT_EQ(PlanDates(), "03/04 03/07 06/01");
    EXPECT_EQ(State(), "111");

    // An order added between the passes and the undo keeps its own date, while the others return
    // to theirs.
    auto imported = std::make_unique<Order>(true);
    imported->NewOPdl("2010/07/01", true);
    Orders().AddOrderZgr(std::move(imported));
    Press(5);
    EXPECT_EQ(PlanDates(), "04/30 05/14 06/01 07/01");
}

TEST_F(OptimiserTest, EarliestDayAfterAnotherPassGoesOnFromItsFSPoints)
{
    OpenQueue();
    Press(1);
    Press(2);
    // The pass doesn't start from today here, which would give 03/02. It places A behind the 05/13
    // that key 1 gave B, and B follows after two free days again.
    EXPECT_EQ(PlanDates(), "05/18 05/21 06/01");
}

TEST_F(OptimiserTest, EarliestDayFromAnyDistance)
{
    for (const char* planDate : { "2010/03/02", "2010/03/03", "2001/01/01", "0001/01/01", "9999/12/31" }) {
        Open(WorkerText("Ann", 1) + OrderText("A", planDate, { { 0, 1, "16:00" } }));
        Press(2);
        EXPECT_EQ(FirstOrder().planDate, "2010/03/02") << planDate;
        // Dates with the year first compare correctly as text. Just the two plan dates before 2010
        // leave the order late.
        EXPECT_EQ(FirstOrder().late, planDate < std::string("2010")) << planDate;
    }
}

TEST_F(OptimiserTest, TheBusiestWorkerDecides)
{
    const std::string orders = OrderText("A", "2010/04/01", { { 0, 2, "80:00" } })
        + OrderText("B", "2010/05/03", { { 0, 1, "16:00" }, { 1, 2 } });
    Open(WorkerText("Ann", 1) + WorkerText("Bob", 2) + orders);
    Press(2);
    // A fills ten of Bob's working days, up to Friday 03/12, so B ends on Monday 03/15 although
    // Ann is free much earlier.
    EXPECT_EQ(PlanDates(), "03/12 03/15");

    Press(5);
    Workers().GetWorkerWithID(2)->multiuse = true;
    Press(2);
    // With multiuse set, Bob's work on A no longer holds up B: Ann needs 03/01 and 03/02, and Bob
    // follows on 03/03.
    EXPECT_EQ(PlanDates(), "03/12 03/03");
}

TEST_F(OptimiserTest, OrdersWithNothingToPlanStayWhereTheyAre)
{
    Open(WorkerText("Ann", 1) + WorkerText("Idle", 2, WeekText("0:00"))
        + OrderText("Note", "2010/04/01", { { 0, 1, "8:00", kSubjobReady }, { 1, kInfoFieldID } })
        + OrderText("Never", "2010/04/02", { { 0, 2 } }));
    for (int32 key : { 1, 2, 3, 4, 9 }) {
        Press(key);
        EXPECT_EQ(PlanDates(), "04/01 04/02") << key;
        EXPECT_EQ(State(), "111") << key;
        // A pass that moves nothing settles the plan as well. Without this undo the next key would
        // be refused and prove nothing.
        Press(5);
    }
}

TEST_F(OptimiserTest, OnlyASuccessfulSaveCommits)
{
    OpenQueue();
    Press(2);
    EXPECT_NE(SaveProject(SandboxPath("no/such/folder.hvn")), B_OK);
    // After a failed save the old dates are still kept, so an undo stays possible. The successful
    // save clears them, and the undo below changes nothing.
    EXPECT_EQ(State(), "111");

    ASSERT_EQ(SaveProject(SandboxPath("queue.hvn")), B_OK);
    EXPECT_EQ(State(), "000");
    Press(5);
    EXPECT_EQ(PlanDates(), "03/02 03/05 06/01");
    EXPECT_THAT(FileContents(SandboxPath("queue.hvn")), HasSubstr("[B][x][y][2010/05/14][2010/03/05]"));
}

TEST_F(OptimiserTest, TimesListing)
{
    OpenQueue();
    testing::internal::CaptureStdout();
    Orders().ScanOrderTimes();
    const std::string all = testing::internal::GetCapturedStdout();
    // The number at the end is the distance in days from the latest begin back to the fspoint:
    // 04/28 to 03/01 is -58.
    EXPECT_THAT(all,
        HasSubstr(
            "\n[0]ORDER:[               A]\n            Ann: fspoint[2010/03/01] latestbegin:[2010/04/28] [-58]"));
    EXPECT_THAT(all, HasSubstr("Offer] (0| Preview ) WRONG STATUS\n\n"));

    // A marked order limits the listing to itself. The whole output is compared, so a line for B
    // or Offer would fail the test.
    FirstOrder().marked = true;
    FirstOrder().subjobs[0]->status = kSubjobReady;
    testing::internal::CaptureStdout();
    Orders().ScanOrderTimes();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
        "\n\nScanOrderTimes(F6)\nORDER:[               A] (right_marked)\n            Ann: PB_CLOSED\n\n");
}

} // namespace
