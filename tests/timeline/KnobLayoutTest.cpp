/*
 * Checks the arithmetic behind the timeline rows without opening a window: where knobs lie, how
 * overlapping ones are stacked, and how drags and resizing turn into rows and hours. Most layout
 * tests add jobs for one worker to a small project, lay them out on a fixed grid, and compare a
 * short text of pixel ranges. Hours are written as hours and minutes in one number, so 745 is
 * 7:45. The stacking is also compared with a slow reference that looks at every pair.
 */
#include "timeline/KnobLayout.h"

#include "base/Text.h"
#include "kit/support/Trace.h"
#include "tests/support/TestProject.h"
#include "timeline/Birthday.h"
#include "timeline/RowDrag.h"
#include "timeline/TimelineGeometry.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// December 2026 begins on a Tuesday. Its days are 16 pixels wide from x = 100, two pixels to an hour.
const RowGrid kGrid(TimelineGeometry(2026, 12, 1, 99, 596), { 2026, 12, 1 }, BRect(0, 0, 596, 20));

constexpr qj_calday December(uint8 day, TInt rest = 0)
{
    // The rest is the time already used on that day, and 0 stands for the whole day. A job from
    // December(1) to December(3) thus starts after the 1st and fills the 2nd and 3rd: 100 + 16 =
    // 116 to 100 + 48 - 1 = 147.
    return { 2026, 12, day, rest };
}

std::string Describe(const KnobLayout& layout)
{
    // A leading < or a trailing > stands for jobs that run out of the grid. Each knob is followed
    // by a blank, which is why the expected texts end in one.
    std::string text = layout.overflowsLeft ? "< " : "";
    for (const KnobPlace& knob : layout.knobs)
        text += StringPrintf("%g..%g ", knob.frame.left, knob.frame.right);
    return text + (layout.overflowsRight ? ">" : "");
}

class KnobLayoutTest : public testing::Test {
protected:
    // Adds an active order whose one subjob of Ann's is planned as given.
    ProzBalken& AddJob(qj_calday begin, qj_calday end, TInt hours = 800, Order* order = nullptr)
    {
        // Without an order each job gets its own, which matters for stacking, where knobs of the
        // same order are treated differently.
        if (!order)
            order = fProject.Orders().AddOrderZgr(std::make_unique<Order>(false));
        order->subjobs.push_back(std::make_unique<ProzBalken>(BRect(), fAnn.id, kSubjobOpen, hours, 0, nullptr));
        ProzBalken& subjob = *order->subjobs.back();
        subjob.beginDay = begin;
        subjob.endDay = end;
        // The reference stays valid when more jobs are added, because the vector holds pointers
        // and the subjob itself does not move.
        return subjob;
    }

    Order& LastOrder() { return *fProject.Orders().Orders().back(); }
    KnobLayout WorkerCalendar() { return LayOutWorkerCalendar(kGrid, WorkerJobs().Of(fAnn.id)); }

    TestProject fProject {
        "[ITW][Ann][ann][Shop][1][0][none][30]\n[ITO][Empty][-][-][2026/12/30][2026/12/30][0][0][2]\n"
    };
    // Must be declared after fProject, since members are initialised in order and this one refers
    // into the project.
    Worker& fAnn = fProject.WorkerNamed("Ann");
};

TEST_F(KnobLayoutTest, KnobsCoverTheirPlannedDaysAndHours)
{
    const struct {
        // Minutes are cut off, so 30 counts as no hour used and 430 as four. The two rows differ
        // at the limits: the worker's knob is at least 16 pixels wide, growing to the left, and is
        // cut at 594, while the order's may shrink to one pixel and runs on past the right border.
        const char* what;
        qj_calday begin, end;
        const char* inWorkerRow;
        const char* inOrderRow;
    } cases[] = {
        { "whole days", December(1), December(3), "116..147 ", "116..147 " },
        { "half of the last day", December(1), December(3, 400), "116..139 ", "116..139 " },
        { "from the sixth hour", December(2, 600), December(3), "128..147 ", "128..147 " },
        { "all but half an hour of the first day", December(2, 30), December(3), "116..147 ", "116..147 " },
        { "less than an hour", December(3, 400), December(3, 430), "124..139 ", "140..140 " },
        { "begun before", { 2026, 11, 20 }, December(2), "< 98..131 ", "< 99..131 " },
        { "ended before", { 2026, 11, 10 }, { 2026, 11, 20 }, "< 98..115 ", "< " },
        { "ending later", December(30), { 2027, 1, 4 }, "580..594 >", "580..659 " },
        { "beginning later", { 2027, 1, 4 }, { 2027, 1, 6 }, ">", ">" },
    };
    // One subjob serves all cases. Only its dates change, and each layout is computed anew.
    ProzBalken& subjob = AddJob({}, {});
    for (const auto& [what, begin, end, inWorkerRow, inOrderRow] : cases) {
        subjob.beginDay = begin;
        subjob.endDay = end;
        EXPECT_EQ(Describe(WorkerCalendar()), inWorkerRow) << what;
        EXPECT_EQ(Describe(LayOutOrderCalendar(kGrid, LastOrder())), inOrderRow) << what;
    }
}

TEST_F(KnobLayoutTest, TheWorkerCalendarHasOnlyOpenWorkOfRunningOrders)
{
    AddJob(December(1), December(2), 745);
    AddJob({ 2027, 3, 1 }, { 2027, 3, 2 }, 30);
    AddJob(December(7), December(8)).status = kSubjobReady;
    AddJob(December(14), December(15));
    LastOrder().status = kOrderPreview;

    const KnobLayout layout = WorkerCalendar();
    EXPECT_EQ(Describe(layout), "116..131 >");
    // 7:45 and 0:30 make 8:15. The job in March lies beyond the grid but still counts, whereas the
    // finished subjob and the one of the previewed order do not.
    EXPECT_EQ(layout.hours, 815);
}

TEST_F(KnobLayoutTest, CapacityChainsAllWorkAtFourWeeksToAColumn)
{
    RowGrid grid = kGrid;
    // At 40 hours a week a column of 70 pixels holds 160 hours. The 80 hours of the first job take
    // 35 pixels and the next 160 take 70; the 2000 hours are cut at the border, and the last job
    // finds no room but is still in the sum.
    grid.monthWidth = 70;
    AddJob({}, {}, 8000).status = kSubjobReady;
    AddJob({}, {}, 16000);
    LastOrder().status = kOrderClosed;
    AddJob({}, {}, 200000);
    AddJob({}, {}, 800);
    const auto layOut = [&] { return LayOutCapacity(grid, fAnn, WorkerJobs().Of(fAnn.id)); };

    EXPECT_EQ(Describe(layOut()), "100..134 135..204 205..594 ");
    EXPECT_EQ(layOut().hours, 224800);
    fAnn.weekHours = 2000;
    // With 20 hours a week a column holds 80 hours, so the same knobs become twice as wide. A week
    // of 0 hours is laid out like one of 40.
    EXPECT_EQ(Describe(layOut()), "100..169 170..309 310..594 ");
    fAnn.weekHours = 0;
    EXPECT_EQ(Describe(layOut()), "100..134 135..204 205..594 ");
}

TEST_F(KnobLayoutTest, OnlyKnobsOfDifferentOrdersAreFlaggedAndLifted)
{
    AddJob(December(1), December(10));
    AddJob(December(2), December(3));
    AddJob(December(8), December(9));
    AddJob(December(10), December(11)); // only touches the first
    AddJob(December(20), December(22));
    AddJob(December(21), December(23), 800, &LastOrder());

    KnobLayout layout = WorkerCalendar();
    StackOverlaps(kGrid, layout.knobs);
    std::string stacking;
    for (const KnobPlace& knob : layout.knobs)
        stacking += StringPrintf("%g%s ", knob.frame.top, knob.job.subjob->overlap ? "!" : "");
    // The first knob meets two others and rises 3 pixels for each, from 3 to -3. The last two
    // overlap as well, but belong to one order, so they are neither flagged nor lifted.
    EXPECT_EQ(stacking, "-3! 3! 3! 3 3 3 ");
}

TEST_F(KnobLayoutTest, AKnobUnderManyOthersStaysInItsRow)
{
    for (int i = 0; i < 12; i++)
        AddJob(December(1), December(10));
    KnobLayout layout = WorkerCalendar();
    StackOverlaps(kGrid, layout.knobs);
    // Eleven overlaps would lift the first knob by 33 pixels and out of the row, so the lift has
    // to be limited.
    EXPECT_GT(layout.knobs.front().frame.bottom, kGrid.bounds.top);
}

// How the knobs were stacked when every pair was compared: the reference for the sweep.
void StackEveryPair(const RowGrid& grid, std::span<KnobPlace> knobs)
{
    for (size_t i = 0; i < knobs.size(); i++) {
        KnobPlace& earlier = knobs[i];
        float lift = 0;
        for (const KnobPlace& later : knobs.subspan(i + 1)) {
            if (!earlier.frame.Intersects(later.frame))
                continue;
            const bool bothInside = earlier.frame.left >= grid.left && later.frame.left >= grid.left;
            const bool sameOrder = earlier.job.order == later.job.order;
            // Each pair overwrites the flags, so the last pair a knob takes part in decides. A
            // knob cut at the left border is flagged even against its own order, but causes no
            // lift.
            earlier.job.subjob->overlap = later.job.subjob->overlap = !(bothInside && sameOrder);
            if (bothInside && !sameOrder)
                lift += 3;
        }
        // At least 5 pixels stay visible below the top of the row. With a lower edge at 19 and the
        // row starting at 0 the room is 14, so a lift of 15 becomes 14.
        const float room = std::max(0.0f, earlier.frame.bottom - grid.bounds.top - 5);
        earlier.frame.OffsetBy(0, -std::min(lift, room));
    }
}

TEST_F(KnobLayoutTest, TheSweepStacksAsComparingEveryPairDid)
{
    std::vector<Order*> orders;
    for (int i = 0; i < 3; i++)
        orders.push_back(fProject.Orders().AddOrderZgr(std::make_unique<Order>(false)));
    std::vector<std::unique_ptr<ProzBalken>> subjobs;
    for (int i = 0; i < 40; i++)
        subjobs.push_back(std::make_unique<ProzBalken>(BRect(), fAnn.id, kSubjobOpen, 800, 0, nullptr));

    // Rows of up to 40 knobs in a narrow band, so that most of them meet, with knobs cut at the left border, frames
    // that are empty, edges on half pixels, and now and then a subjob with two knobs.
    std::mt19937 random(24);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int row = 0; row < 2000; row++) {
        std::vector<KnobPlace> knobs;
        std::vector<bool> flags;
        for (int i = below(41); i > 0; i--) {
            const float left = kGrid.left - 4 + below(60) / 2.0f;
            // The width runs from -3 to 21.5 pixels, which is how empty frames come about.
            const float right = left + below(50) / 2.0f - 3;
            ProzBalken* subjob = subjobs[below(subjobs.size())].get();
            knobs.push_back({ kGrid.KnobFrame(left, right), { orders[below(3)], 0, subjob } });
        }
        // Starting from random flags shows whether the sweep leaves alone the subjobs that the
        // reference does not touch.
        for (const auto& subjob : subjobs)
            flags.push_back(subjob->overlap = below(2) == 1);

        std::vector<KnobPlace> expected = knobs;
        StackEveryPair(kGrid, expected);
        std::vector<bool> expectedFlags;
        for (size_t i = 0; i < subjobs.size(); i++) {
            expectedFlags.push_back(subjobs[i]->overlap);
            // Copying the knobs copies only pointers to the subjobs, so the reference has changed
            // the shared flags. They are put back to give the sweep the same start.
            subjobs[i]->overlap = flags[i];
        }
        StackOverlaps(kGrid, knobs);

        for (size_t i = 0; i < knobs.size(); i++)
            ASSERT_EQ(knobs[i].frame, expected[i].frame) << "row " << row << ", knob " << i;
        for (size_t i = 0; i < subjobs.size(); i++)
            ASSERT_EQ(subjobs[i]->overlap, expectedFlags[i]) << "row " << row << ", subjob " << i;
    }
}

TEST_F(KnobLayoutTest, ACrowdedRowTracesOnlyItsFirstPairs)
{
    for (int i = 0; i < 40; i++)
        AddJob(December(1), December(10));
    std::string trace;
    kit::SetTraceSink([&](std::string_view text) { trace += text; });
    KnobLayout layout = WorkerCalendar();
    StackOverlaps(kGrid, layout.knobs);
    // The sink refers to the local trace string and has to be removed before that goes out of
    // scope.
    kit::SetTraceSink({});

    const std::string first = StringPrintf("   Draw 2 OKnopfs (%p|%p)\n  und Invalidate:\n",
        static_cast<void*>(layout.knobs[0].job.subjob), static_cast<void*>(layout.knobs[1].job.subjob));
    EXPECT_TRUE(trace.starts_with(first)) << trace;
    // Forty knobs at the same place make 40 * 39 / 2 = 780 pairs. Ten are traced with two lines
    // each, and one closing line counts the other 770.
    EXPECT_EQ(std::ranges::count(trace, '\n'), 21);
    EXPECT_TRUE(trace.ends_with("   ... and 770 more pairs of OKnopfs\n")) << trace;
}

TEST(KnobPackingTest, ChainsTheKnobsFromTheEarliestOne)
{
    std::vector<BRect> frames { { 300, 0, 319, 16 }, { 120, 3, 149, 19 }, { 140, 3, 149, 19 } };
    PackInBeginOrder(frames);
    // The earliest knob stays at 120..149 and the others follow by their old left edges, keeping
    // their widths: 150..159, then 160..179. All take the height of the earliest one, while their
    // order in the vector does not change.
    EXPECT_EQ(frames, (std::vector<BRect> { { 160, 3, 179, 19 }, { 120, 3, 149, 19 }, { 150, 3, 159, 19 } }));
}

TEST(KnobResizingTest, GivesWholeHoursAndNeverNone)
{
    EXPECT_EQ(ResizedHours(800, 40, 50), 1000);
    EXPECT_EQ(ResizedHours(800, 40, 35), 700);
    // 8 * 41 / 40 is 8.2 hours and is rounded up to 9.
    EXPECT_EQ(ResizedHours(800, 40, 41), 900);
    // Minutes are dropped before scaling, so 7:30 counts as 7 hours and doubles to 14. A job below
    // one hour counts as one, hence 300 for three times the width.
    EXPECT_EQ(ResizedHours(730, 40, 80), 1400);
    EXPECT_EQ(ResizedHours(30, 10, 30), 300);
    EXPECT_EQ(ResizedHours(800, 40, 0), 100);
    // An old width of 0 is treated as 1, which avoids a division by zero: 8 * 2 / 1 = 16 hours.
    EXPECT_EQ(ResizedHours(800, 0, 2), 1600);
}

TEST(RowDragTest, CountsTheRowsToTheOneUnderThePointerButNotATremble)
{
    // The grip lies below the top of the row's frame, which begins 3 pixels into its place.
    struct Case {
        // Distances grow downwards while the result counts upwards. A grip of 9 lies 12 pixels
        // into its place, so -12 just stays in the row, -13 reaches the one above, and -40 ends at
        // -28, two rows up. A pitch of 0 gives no movement.
        float grip, distance, pitch;
        int32 rows;
    };
    const Case cases[] = {
        { 9, -24, 24, 1 }, // onto the middle of the row above
        { 9, -12, 24, 0 }, // still in its own row
        { 9, -13, 24, 1 },
        { 9, -40, 24, 2 },
        { 9, 24, 24, -1 },
        { 9, 50, 24, -2 },
        { 0, -2, 24, 0 }, // a tremble across the upper edge
        { 0, -4, 24, 1 },
        { 16, 2, 24, 0 },
        { 9, -37, 37, 1 },
        { 9, -20, 20, 1 },
        { 9, -24, 0, 0 },
    };
    for (const auto& [grip, distance, pitch, rows] : cases)
        EXPECT_EQ(RowsDraggedUp(grip, distance, pitch), rows) << grip << " " << distance << " " << pitch;
}

TEST(BirthdayTest, ReadsTheCommonWaysToWriteADate)
{
    // The year is dropped, so a birthday on 29 February is accepted. Dots put the day first, while
    // 03/17/1975 is read with the month first, and a time after the date is ignored. Impossible
    // days give no result.
    const std::pair<const char*, const char*> cases[] = {
        { "07.03.1975", "ever/03/07" },
        { "1975-03-07 10:00", "ever/03/07" },
        { "03/17/1975", "ever/03/17" },
        { "29.02.1980", "ever/02/29" },
        { "00.03.1975", "none" },
        { "31.04.1975", "none" },
        { "17.17.1975", "none" },
        { "7 March 1975", "none" },
    };
    for (const auto& [text, expected] : cases) {
        const auto day = ParseBirthday(text);
        EXPECT_EQ(day ? CDay2str(*day) : "none", expected) << text;
    }
}

}
