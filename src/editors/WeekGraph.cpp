/*
 * Derives the week editor's bars, columns and labels, and the column under a click, from the
 * bounds given to the constructor, so a caller builds a new WeekGraph once its view has been
 * resized.
 */
#include "editors/WeekGraph.h"

namespace {

constexpr float kLabelInset = 12;
constexpr float kLabelNarrowing = 28;
constexpr float kLabelHeight = 20;
constexpr float kLabelAboveBottom = 23;

// The first row stands five tool buttons' height (less a margin) above the bottom.
constexpr float kFirstRowAboveBottom = 145;
constexpr float kRowPitch = 26;
constexpr float kBirthdayGap = 36;

}

WeekGraph::WeekGraph(BRect bounds)
    : fBounds(bounds)
{
}

int32 WeekGraph::DayAt(float x) const
{
    const float width = ColumnWidth();
    if (width <= 0 || x < 0)
        return kNoWeekday;
    // With columns 100 wide, x = 250 gives 2, while x = 700 gives 7, so the result needs IsWeekday
    // before it may index a week.
    return static_cast<int32>(x / width);
}

BRect WeekGraph::BarFrame(int32 weekday, const daymark& day) const
{
    const float width = ColumnWidth();
    const float height = HourHeight();
    return { weekday * width + 1, TInt2float(day.start) * height, (weekday + 1) * width - 1,
        TInt2float(day.end) * height };
}

BRect WeekGraph::ColumnFrame(int32 weekday) const
{
    const float width = ColumnWidth();
    return BRect(weekday * width, fBounds.top, (weekday + 1) * width, fBounds.bottom).InsetByCopy(1, 1);
}

BRect WeekGraph::DayLabelFrame(int32 weekday) const
{
    const float left = weekday * ColumnWidth() + kLabelInset;
    const float top = fBounds.bottom - kLabelAboveBottom;
    return { left, top, left + ColumnWidth() - kLabelNarrowing, top + kLabelHeight };
}

float DetailRowTop(DetailRow row, float viewHeight)
{
    const float first = viewHeight - kFirstRowAboveBottom;
    // In a view 400 high the first row stands at 255, the maintainer row at 359 and the birthday
    // row at 395.
    if (row == kBirthdayRow)
        return first + static_cast<float>(kMaintainerRow) * kRowPitch + kBirthdayGap;
    return first + static_cast<float>(row) * kRowPitch;
}
