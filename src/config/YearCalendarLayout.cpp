/*
 * Maps the days of a year to cells in a grid of twelve month rows, and points back to days. The
 * constructor fixes column width, row height and the months' offsets, and the other methods only
 * read them, so a new size or year needs a new object.
 */
#include "config/YearCalendarLayout.h"

#include <cmath>

int32 MonthOffset(int32 year, int32 month)
{
    return CDayIsWDay({ year, static_cast<uint8>(month), 1 }) - 1;
}

// The places of the texts "<<", "<", the year, ">" and ">>" lie at the edges of these zones.
YearStep YearStepAt(float x)
{
    // The outer zones are tested before the inner ones they lie in: 40 is ten years back, 100 one
    // year back, 150 this year. Exactly 130 or 170 is no step.
    if (x < 60)
        return YearStep::kBackTen;
    if (x < 130)
        return YearStep::kBackOne;
    if (x > 240)
        return YearStep::kForwardTen;
    if (x > 170)
        return YearStep::kForwardOne;
    if (x > 130 && x < 170)
        return YearStep::kThisYear;
    return YearStep::kNone;
}

YearCalendarLayout::YearCalendarLayout(BRect bounds, int32 year)
    : fBounds(bounds)
    , fYear(year)
    , fColumnWidth(bounds.Width() / kColumns)
    , fRowHeight((bounds.Height() - kHeaderHeight) / 12)
{
    for (int32 month = 1; month <= 12; month++)
        fOffsets[month] = MonthOffset(year, month);
}

int32 YearCalendarLayout::DaysIn(int32 month) const
{
    // TagePerMonat counts months from 0, this class from 1.
    return TagePerMonat(month - 1, fYear);
}

BRect YearCalendarLayout::Grid() const
{
    return BRect(fBounds.left, fBounds.top + kHeaderHeight, fBounds.right, fBounds.bottom);
}

BRect YearCalendarLayout::Header() const
{
    return BRect(fBounds.left, fBounds.top, fBounds.right, fBounds.top + kHeaderHeight - 1);
}

BRect YearCalendarLayout::Column(int32 column) const
{
    const BRect grid = Grid();
    return BRect(column * fColumnWidth, grid.top, (column + 1) * fColumnWidth, grid.bottom);
}

float YearCalendarLayout::RowTop(int32 month) const
{
    return fBounds.top + kHeaderHeight + (month - 1) * fRowHeight;
}

BRect YearCalendarLayout::Cell(int32 month, int32 day) const
{
    // With an offset of 2, day 1 stands in column 3, BlankBefore covers columns 0 to 2, and after
    // 31 days BlankAfter begins at column 34.
    const int32 column = fOffsets[month] + day;
    const float top = RowTop(month);
    return BRect(column * fColumnWidth, top, (column + 1) * fColumnWidth, top + fRowHeight);
}

BRect YearCalendarLayout::BlankBefore(int32 month) const
{
    const float top = RowTop(month);
    return BRect(0, top, (fOffsets[month] + 1) * fColumnWidth, top + fRowHeight);
}

BRect YearCalendarLayout::BlankAfter(int32 month) const
{
    const float top = RowTop(month);
    return BRect((fOffsets[month] + DaysIn(month) + 1) * fColumnWidth, top, fBounds.right, top + fRowHeight);
}

std::optional<qj_calday> YearCalendarLayout::DayAt(BPoint where) const
{
    if (where.y < fBounds.top + kHeaderHeight || fColumnWidth <= 0)
        return std::nullopt;

    // A point below the last row still counts as December.
    int32 month = 12;
    // Climbs from December to the first row whose top is not below the point, so a point on a
    // border belongs to the lower row.
    while (month > 1 && where.y < RowTop(month))
        month--;
    // The reverse of Cell: column 3 less an offset of 2 is day 1. Blank columns give a number
    // outside the month and so no day.
    const int32 day = static_cast<int32>(std::floor(where.x / fColumnWidth)) - fOffsets[month];
    if (day < 1 || day > DaysIn(month))
        return std::nullopt;
    return qj_calday { fYear, static_cast<uint8>(month), static_cast<uint8>(day) };
}
