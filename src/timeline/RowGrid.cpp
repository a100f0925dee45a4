/*
 * Derives a row's day columns from the timeline's geometry and finds the day under an x.
 */
#include "timeline/RowGrid.h"

#include "timeline/TimelineGeometry.h"

#include <cmath>

RowGrid::RowGrid(const TimelineGeometry& geometry, const qj_calday& firstShownDay, BRect rowBounds)
    : bounds(rowBounds)
    , firstDay(firstShownDay)
    , days(geometry.Days())
    , months(geometry.Months())
    , left(geometry.LeftBorder() + 1)
    , monthWidth(geometry.ColumnWidth())
    , dayWidth((rowBounds.Width() - left) / days)
{
}

qj_calday RowGrid::DayAt(float x) const
{
    // Rounding down keeps days before the first one right: with left 106 and dayWidth 10, x = 105
    // gives -1, not 0. Without a column width the answer is the first day.
    qj_calday day = firstDay;
    if (dayWidth > 0)
        CDayAddDays(day, static_cast<int32>(std::floor((x - left) / dayWidth)));
    return day;
}
