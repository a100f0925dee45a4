/*
 * Checks the arithmetic of the week graph without a window: the column a click falls in, the place
 * of bars and labels, and the tops of the detail rows. The shared graph is 420 by 240, so a column
 * is 60 wide and an hour 10 high. Expected values can therefore be worked out by hand.
 */
#include "editors/WeekGraph.h"

#include <gtest/gtest.h>

namespace {

// A view of 7 columns of 60 pixels over 24 rows of 10 pixels.
const WeekGraph kGraph(BRect(0, 0, 420, 240));

TEST(WeekGraph, AClickChoosesTheColumnUnderIt)
{
    const struct {
        float x;
        int32 day;
    } cases[] = {
        { 0, 0 },
        { 59.9f, 0 },
        { 60, 1 },
        { 210, 3 },
        { 419, 6 },
        { 420, 7 }, // the right edge chooses no day
        { -1, kNoWeekday },
    };
    // At the right edge 420 / 60 gives 7 and not kNoWeekday, so a caller has to ask IsWeekday as
    // well.
    for (const auto& [x, day] : cases)
        EXPECT_EQ(kGraph.DayAt(x), day) << x;
    EXPECT_FALSE(IsWeekday(7));
    EXPECT_EQ(WeekGraph(BRect(0, 0, 0, 100)).DayAt(0), kNoWeekday) << "a view without width";
}

TEST(WeekGraph, ABarRunsFromTheStartToTheEndOfTheDay)
{
    const struct {
        int32 weekday;
        daymark day;
        BRect bar;
    } cases[] = {
        { 0, { 700, 800, 45, 1545, "Mon" }, BRect(1, 70, 59, 157.5f) },
        { 2, { 630, 800, 30, 1500, "Wed" }, BRect(121, 65, 179, 150) },
        // Without hours a day keeps a bar the length of its break.
        { 6, { 700, 0, 45, 745, "Sun" }, BRect(361, 70, 419, 77.5f) },
    };
    // Times are written as hours and minutes, so 1545 is 15:45, or 15.75 hours, and ends the bar
    // at 157.5. A bar leaves one pixel free on both sides of its column: 121 to 179 for weekday 2.
    for (const auto& [weekday, day, bar] : cases) {
        const BRect frame = kGraph.BarFrame(weekday, day);
        EXPECT_NEAR(frame.left, bar.left, 0.01) << day.name;
        EXPECT_NEAR(frame.top, bar.top, 0.01) << day.name;
        EXPECT_NEAR(frame.right, bar.right, 0.01) << day.name;
        EXPECT_NEAR(frame.bottom, bar.bottom, 0.01) << day.name;
    }
    EXPECT_EQ(kGraph.ColumnFrame(1), BRect(61, 1, 119, 239));
    EXPECT_EQ(kGraph.DayLabelFrame(1), BRect(72, 217, 104, 237));
    EXPECT_EQ(kGraph.HourLineY(12), 120);
}

TEST(WeekGraph, TheDetailRowsStandFromTheFoot)
{
    // A row keeps its distance from the foot: the last one stands 5 above it, at 153 - 5 = 148.
    EXPECT_EQ(DetailRowTop(kOffDaysRow, 153), 8);
    EXPECT_EQ(DetailRowTop(kCurrencyRow, 153), 86);
    EXPECT_EQ(DetailRowTop(kMaintainerRow, 153), 112);
    EXPECT_EQ(DetailRowTop(kBirthdayRow, 153), 148);
}

} // namespace
