/*
 * Checks the pure geometry behind the order layout: how a rubber band grows and snaps, how small a
 * new subjob may be, when all bars may move together and how scroll bars are fitted. The tests
 * pass plain numbers and need neither a window nor an application. Frames are compared as text, so
 * that a failure prints both rectangles in full.
 */
#include "editors/ProzViewGeometry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Describe(BRect rect)
{
    return "(" + std::to_string(int(rect.left)) + ", " + std::to_string(int(rect.top)) + ", "
        + std::to_string(int(rect.right)) + ", " + std::to_string(int(rect.bottom)) + ")";
}

// The band from a press, after the mouse has been at each of the points.
BRect Band(BPoint press, std::initializer_list<BPoint> path)
{
    const BPoint anchor = BandAnchor(press);
    // The anchor stays fixed while the band is fed back into each step, so the result depends on
    // the whole path. After (83, 57) the right and bottom sides are 90 and 60, and they keep those
    // values when the mouse goes back to (5, 5).
    BRect band = FirstBand(anchor);
    for (BPoint mouse : path)
        band = BandStep(band, anchor, mouse);
    return band;
}

TEST(ProzviewGeometryTest, TheRubberBandKeepsToTheGrid)
{
    const struct {
        const char* what;
        BPoint press;
        std::initializer_list<BPoint> path;
        BRect band;
    } cases[] = {
        { "released before the first poll", { 25, 25 }, {}, { 20, 20, 60, 40 } },
        { "held still", { 25, 25 }, { { 25, 25 } }, { 20, 20, 30, 30 } },
        { "on a grid line", { 20, 20 }, { { 20, 20 } }, { 10, 10, 20, 20 } },
        { "dragged", { 25, 25 }, { { 50, 40 }, { 83, 57 } }, { 20, 20, 90, 60 } },
        { "beyond the origin", { 25, 25 }, { { -30, -7 } }, { 0, 0, 60, 40 } },
        { "back past the anchor", { 25, 25 }, { { 83, 57 }, { 5, 5 } }, { 10, 10, 90, 60 } },
    };
    for (const auto& [what, press, path, band] : cases)
        EXPECT_EQ(Describe(Band(press, path)), Describe(band)) << what;
}

TEST(ProzviewGeometryTest, ANewSubjobIsAtLeastFiveCellsByThree)
{
    // With cells of 10, five by three are 50 by 30: a band of 10 by 10 at (20, 20) grows to the
    // right and down, to (70, 50).
    EXPECT_EQ(Describe(SubjobFrameOfBand({ 20, 20, 30, 30 })), Describe({ 20, 20, 70, 50 }));
    EXPECT_EQ(Describe(SubjobFrameOfBand({ 20, 20, 60, 40 })), Describe({ 20, 20, 70, 50 }));
    EXPECT_EQ(Describe(SubjobFrameOfBand({ 20, 20, 90, 60 })), Describe({ 20, 20, 90, 60 }));
}

TEST(ProzviewGeometryTest, AllBarsMoveOnlyWhileEachStaysInside)
{
    const std::vector<BRect> bars = { { 20, 20, 110, 60 }, { 120, 70, 210, 110 } };
    const BRect bound(2, 2, 400, 200);
    // Touching the bound counts as inside: 20 - 18 = 2 is its left and top side. One pixel further
    // fails, and so does 110 + 91 = 201 at the foot.
    EXPECT_TRUE(AllInside(bars, BPoint(-18, -18), bound));
    EXPECT_FALSE(AllInside(bars, BPoint(-19, 0), bound));
    EXPECT_FALSE(AllInside(bars, BPoint(0, 91), bound));
    EXPECT_TRUE(AllInside({}, BPoint(1000, 1000), bound));
}

TEST(ProzviewGeometryTest, ScrollBarsCoverTheBarsAndAMargin)
{
    const struct {
        float edge, margin, extent, proportion, range;
    } cases[] = {
        { 400, 100, 300, 0.5f, 250 },
        { 0, 100, 300, 0.4f, 0 }, // content 100 in 250: the quotient is turned round
        { 600, 50, 550, 500.0f / 650, 150 },
    };
    // The content is edge plus margin, and the view counts 50 less than its extent: 400 + 100 =
    // 500 in 300 - 50 = 250 gives 0.5 and leaves a range of 250.
    for (const auto& [edge, margin, extent, proportion, range] : cases) {
        const ScrollFit fit = FitScrollBar(edge, margin, extent);
        EXPECT_FLOAT_EQ(fit.proportion, proportion) << edge;
        EXPECT_EQ(fit.range, range) << edge;
    }
}

} // namespace
