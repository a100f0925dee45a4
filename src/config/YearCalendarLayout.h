#pragma once

// Where the days of the year calendar lie, computed without a view: twelve month rows below a header strip, each
// row aligned by weekday, so that a column always holds the same weekday.

#include "base/CalDay.h"
#include "kit/interface/Rect.h"

#include <array>
#include <optional>

// The weekday of the month's first day, Monday 0 to Sunday 6, minus 1; day d of the month lies in column
// offset + d.
int32 MonthOffset(int32 year, int32 month);

// The zones of the header strip, by what they do to the shown year.
enum class YearStep { kNone, kBackTen, kBackOne, kThisYear, kForwardOne, kForwardTen };
YearStep YearStepAt(float x);

class YearCalendarLayout {
public:
    // 31 days plus the largest offset of a month's first day.
    static constexpr int32 kColumns = 37;
    static constexpr float kHeaderHeight = 18;
    // The pairs of Saturday and Sunday columns.
    static constexpr std::array<int32, 5> kSaturdayColumns { 5, 12, 19, 26, 33 };

    YearCalendarLayout(BRect bounds, int32 year);

    int32 Year() const { return fYear; }
    float ColumnWidth() const { return fColumnWidth; }
    float RowHeight() const { return fRowHeight; }
    int32 Offset(int32 month) const { return fOffsets[month]; }
    int32 DaysIn(int32 month) const;

    BRect Grid() const;
    BRect Header() const;
    BRect Column(int32 column) const; // over the whole grid
    float RowTop(int32 month) const;
    BRect Cell(int32 month, int32 day) const;
    // The cells of the row before the month's first day and after its last, without inset.
    BRect BlankBefore(int32 month) const;
    BRect BlankAfter(int32 month) const;

    // The day under the point; none in the header and on a blank cell.
    std::optional<qj_calday> DayAt(BPoint where) const;

private:
    BRect fBounds;
    int32 fYear;
    float fColumnWidth;
    float fRowHeight;
    std::array<int32, 13> fOffsets {}; // by month, 1 to 12
};
