/*
 * Checks the arithmetic between days and pixels without a window. The geometries are built from a
 * year, a first month counted from 1, a number of months and the left and right edges. Days count
 * from 0 at the first of that month.
 */
#include "timeline/TimelineGeometry.h"

#include "timeline/TimelineHeader.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using Range = TimelineGeometry::DayRange;
using Week = TimelineGeometry::WeekStart;

TEST(TimelineGeometry, MonthsRunOverNewYearAndALeapDay)
{
    const TimelineGeometry geometry(2027, 12, 3, 100, 1010);
    // 910 pixels over 91 days make 10 each. January starts after December's 31 days, at 100 + 310
    // = 410, and month numbers in the columns count from 0.
    EXPECT_EQ(geometry.Days(), 31 + 31 + 29);
    EXPECT_FLOAT_EQ(geometry.DayWidth(), 10);

    const auto columns = geometry.MonthColumns();
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[1].month, 0);
    EXPECT_FLOAT_EQ(columns[1].left, 410);
    EXPECT_FLOAT_EQ(columns[2].right, 1010);

    EXPECT_EQ(geometry.DayOf({ 2028, 2, 29 }), 90);
    EXPECT_EQ(geometry.DayOf({ 2028, 3, 1 }), std::nullopt);
    EXPECT_EQ(geometry.DayOf({ 2027, 11, 30 }), std::nullopt);
}

TEST(TimelineGeometry, DragsRoundUpToWholeDays)
{
    const TimelineGeometry geometry(2026, 12, 3, 125, 984);
    const std::pair<float, int32> cases[] = { { 0, 0 }, { 0.3f, 1 }, { -0.7f, 0 }, { -1.2f, -1 }, { 2.01f, 3 } };
    for (const auto& [days, expected] : cases)
        EXPECT_EQ(geometry.DaysOfDistance(days * geometry.DayWidth()), expected) << days;
    // Whole days must come back exactly. As distances round up, a tiny float excess would
    // otherwise add a day.
    for (int32 days = -80; days <= 80; ++days)
        EXPECT_EQ(geometry.DaysOfDistance(geometry.DayX(days) - geometry.DayX(0)), days);
}

TEST(TimelineGeometry, WeekendsAreCutAtBothEnds)
{
    // From a Sunday to a Saturday.
    EXPECT_THAT(TimelineGeometry(2026, 2, 1, 100, 700).Weekends(),
        ElementsAre(Range { 0, 1 }, Range { 6, 8 }, Range { 13, 15 }, Range { 20, 22 }, Range { 27, 28 }));
    // From a Wednesday.
    EXPECT_EQ(TimelineGeometry(2026, 4, 1, 100, 700).Weekends().front(), (Range { 3, 5 }));
}

TEST(TimelineGeometry, WeeksAreNumberedAtTheirMondays)
{
    const auto weeks = TimelineGeometry(2026, 12, 2, 100, 700).WeekStarts(0);
    ASSERT_EQ(weeks.size(), 8u);
    // December 2026 starts on a Tuesday, so its first Monday is the 7th, day 6. Day 34 is January
    // 4th, where the numbering starts again at 1.
    EXPECT_EQ(weeks[0], (Week { 6, 50 }));
    EXPECT_EQ(weeks[3], (Week { 27, 53 }));
    EXPECT_EQ(weeks[4], (Week { 34, 1 }));
}

TEST(TimelineGeometry, MonthNamesShrinkWithTheirColumns)
{
    // Only the column's width counts, so September need not lie in the range. The same 549 pixels
    // hold 3, 12 and 24 months.
    EXPECT_EQ(TimelineHeader::MonthName(8, { 2026, 1, 3, 125, 674 }), "September");
    EXPECT_EQ(TimelineHeader::MonthName(8, { 2026, 1, 12, 125, 674 }), "Sep.");
    EXPECT_EQ(TimelineHeader::MonthName(8, { 2026, 1, 24, 125, 674 }), "S.");
}

} // namespace
