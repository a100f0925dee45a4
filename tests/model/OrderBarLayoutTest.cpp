/*
 * Checks the geometry of the order bars with plain numbers and without a window: the grid, the
 * resize corner and steps, the places of the texts, and the halos and connectors between stages.
 * Most results are turned into short texts by Describe(), so that a failure shows readable
 * coordinates. The stage tests share the five bars of kStages and change copies of them.
 */
#include "model/BarLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

std::string Describe(BRect rect)
{
    // The casts cut off fractions, so a difference below one pixel may not show in a comparison.
    return "(" + std::to_string(int(rect.left)) + ", " + std::to_string(int(rect.top)) + ", "
        + std::to_string(int(rect.right)) + ", " + std::to_string(int(rect.bottom)) + ")";
}

std::string Describe(const Connector& line)
{
    std::string text;
    // A blank follows the last point too, which is why the expected texts end with one.
    for (BPoint point : line)
        text += std::to_string(int(point.x)) + "," + std::to_string(int(point.y)) + " ";
    return text;
}

TEST(OrderBarLayoutTest, MovedBarsSnapToTheNextGridLine)
{
    // Values go up to the next multiple of ten, and those on the grid stay: 23 gives 30, 0.5 gives
    // 10 and -3 gives 0.
    const std::pair<float, float> cases[]
        = { { 23, 30 }, { 41, 50 }, { 20, 20 }, { 40, 40 }, { 0, 0 }, { -3, 0 }, { -10, -10 }, { 0.5f, 10 } };
    for (const auto& [value, snapped] : cases) {
        EXPECT_EQ(SnapUpToGrid(value), snapped) << value;
        if (snapped == 0) {
            // Rounding -3 / 10 up gives -0 in floating point. It compares equal to 0, so the check
            // above can't tell them apart and the sign is tested separately.
            EXPECT_FALSE(std::signbit(SnapUpToGrid(value))) << "no -0 for " << value;
        }
    }
}

TEST(OrderBarLayoutTest, OnlyTheLowerRightCornerResizes)
{
    // The corner covers the last ten pixels in both directions, edges included, and a point has to
    // lie within both ranges.
    const BRect bounds(0, 0, 90, 40);
    EXPECT_TRUE(InResizeCorner(bounds, BPoint(80, 30)));
    EXPECT_TRUE(InResizeCorner(bounds, BPoint(90, 40)));
    EXPECT_FALSE(InResizeCorner(bounds, BPoint(79, 30)));
    EXPECT_FALSE(InResizeCorner(bounds, BPoint(80, 29)));
}

TEST(OrderBarLayoutTest, AResizeStepFollowsTheMouseByOneCellAtMost)
{
    const BRect bar(20, 20, 110, 60);
    // Each edge is handled on its own and moves by at most one cell of ten. A mouse at 115 or at
    // 300 takes the right edge from 110 to 120, one at 95 takes it to 100, and one at 105 is too
    // near to move it.
    const struct {
        BPoint mouse;
        BRect next;
    } cases[] = {
        { { 105, 55 }, bar }, // within a cell of both edges
        { { 115, 65 }, { 20, 20, 120, 70 } },
        { { 300, 300 }, { 20, 20, 120, 70 } },
        { { 95, 45 }, { 20, 20, 100, 50 } },
        { { 0, 0 }, { 20, 20, 100, 50 } },
        { { 110, 0 }, { 20, 20, 110, 50 } },
    };
    for (const auto& [mouse, next] : cases)
        EXPECT_EQ(Describe(ResizeStep(bar, mouse)), Describe(next)) << mouse.x << ", " << mouse.y;

    // However long the mouse stays left of and above the bar, it keeps 30 x 20 pixels.
    BRect frame = bar;
    // Six steps bring the right edge from 110 to 50 and two bring the bottom from 60 to 40. The
    // remaining polls show that the bar shrinks no further.
    for (int poll = 0; poll < 20; ++poll)
        frame = ResizeStep(frame, BPoint(0, 0));
    EXPECT_EQ(Describe(frame), Describe(BRect(20, 20, 50, 40)));
}

TEST(OrderBarLayoutTest, TallBarsWriteUpwards)
{
    const BarTextPlaces wide = PlaceBarTexts(BRect(0, 0, 90, 40));
    EXPECT_FALSE(wide.rotated);
    EXPECT_EQ(wide.worker, BPoint(15, 10));
    EXPECT_EQ(wide.text, BPoint(10, 20));
    EXPECT_EQ(wide.hours, BPoint(10, 30));
    EXPECT_EQ(wide.workerWidth, 70);
    EXPECT_EQ(wide.textWidth, 80);

    // In the tall bar the three texts stand in columns and start near the bottom. Their room comes
    // from the height, so 90 pixels give the same text width of 80 as in the wide bar.
    const BarTextPlaces tall = PlaceBarTexts(BRect(0, 0, 40, 90));
    EXPECT_TRUE(tall.rotated);
    EXPECT_EQ(tall.worker, BPoint(10, 80));
    EXPECT_EQ(tall.text, BPoint(20, 80));
    EXPECT_EQ(tall.hours, BPoint(30, 77));
    EXPECT_EQ(tall.workerWidth, 75);
    EXPECT_EQ(tall.textWidth, 80);
}

// Three stages: two bars side by side, then a pair stacked at 220, then one more.
const std::vector<BarShape> kStages = {
    { { 20, 20, 110, 60 }, 'D', false },
    { { 120, 20, 210, 60 }, 'C', false },
    { { 220, 20, 310, 60 }, 'B', false },
    { { 220, 70, 310, 110 }, 'B', false },
    { { 320, 20, 410, 60 }, 'A', false },
};

TEST(OrderBarLayoutTest, HalosJoinNeighboursOfOneStage)
{
    const std::vector<BRect> halos = StageHalos(kStages);
    ASSERT_EQ(halos.size(), 1u);
    // The pair in stage B spans (220, 20, 310, 110). The halo adds 2 pixels at the left and top
    // and 4 at the right and bottom. A stage with a single bar gets none.
    EXPECT_EQ(Describe(halos[0]), Describe(BRect(218, 18, 314, 114)));

    std::vector<BarShape> unplanned = kStages;
    for (BarShape& bar : unplanned)
        bar.level = '-';
    EXPECT_TRUE(StageHalos(unplanned).empty());
}

TEST(OrderBarLayoutTest, ConnectorsLeadFromStageToStage)
{
    std::vector<std::string> lines;
    // The list runs from the last bar back to the first. A line starts at the middle of a right
    // edge, turns 5 pixels further on and ends 2 pixels inside the next bar: 310 to 315, then 322
    // for a bar at 320. Both stacked bars lead on to the next stage, but the bar before them is
    // tied to the upper one alone.
    for (const Connector& line : StageConnectors(kStages))
        lines.push_back(Describe(line));
    // The stacked pair is tied to the bar after it, not to each other.
    EXPECT_EQ(lines,
        (std::vector<std::string> { "310,90 315,90 315,40 322,40 ", "310,40 315,40 315,40 322,40 ",
            "210,40 215,40 215,40 222,40 ", "110,40 115,40 115,40 122,40 " }));
}

TEST(OrderBarLayoutTest, InfoFieldsTakeNoPartInConnectors)
{
    std::vector<BarShape> bars = kStages;
    bars.push_back({ { 420, 20, 510, 60 }, 'A', true });
    // One info field stands at the end and one between the first two bars, to cover both places in
    // the list.
    bars.insert(bars.begin() + 1, { { 100, 100, 190, 140 }, 'C', true });
    const std::vector<Connector> lines = StageConnectors(bars);
    // The bars on both sides of the info field are tied once for each of its neighbours.
    ASSERT_EQ(lines.size(), 5u);
    for (const Connector& line : lines) {
        // 190 is the right edge of the inserted info field. 102 and 422 are where lines into the
        // two fields would end.
        EXPECT_NE(line[0].x, 190);
        EXPECT_NE(line[3].x, 102);
        EXPECT_NE(line[3].x, 422);
    }
    EXPECT_EQ(Describe(lines.back()), "110,40 115,40 115,40 122,40 ");
    EXPECT_TRUE(StageConnectors({ { { 0, 0, 50, 30 }, 'A', true } }).empty());
}

} // namespace
