/*
 * Computes where months, days, weekends and rows lie. The constructor adds up the days of the
 * shown months, and that sum sets the day width on which the other horizontal positions rest. Day
 * ranges are half open and stay within the shown days.
 */
#include "timeline/TimelineGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32 kDaysPerWeek = 7;
constexpr int32 kSaturday = 5;
constexpr int32 kWeekendDays = 2;

// A drag of exactly some days must not gain one more from the rounding of floats.
constexpr float kDayTolerance = 0.001f;

} // namespace

TimelineGeometry::TimelineGeometry(int32 firstYear, int32 firstMonth, int32 months, float leftBorder, float width)
    : fFirstDay { firstYear, static_cast<uint8>(firstMonth), 1 }
    , fMonths(months)
    , fLeftBorder(leftBorder)
    , fWidth(width)
{
    for (int32 column = 0; column < months; ++column)
        fDays += DaysOfColumn(column);
}

int32 TimelineGeometry::DaysOfColumn(int32 column) const
{
    // The index may pass 11 while the year stays the first one, so TagePerMonat has to carry it
    // over: from November, column 3 gives 13, the next year's February.
    return TagePerMonat(fFirstDay.month - 1 + column, fFirstDay.year);
}

int32 TimelineGeometry::DaysOfDistance(float distance) const
{
    // With days 10 wide, 20 gives 2, 21 gives 3, -9 gives 0 and -10 gives -1.
    return static_cast<int32>(std::ceil(distance / DayWidth() - kDayTolerance));
}

std::vector<TimelineGeometry::MonthColumn> TimelineGeometry::MonthColumns() const
{
    std::vector<MonthColumn> columns;
    int32 day = 0;
    for (int32 column = 0; column < fMonths; ++column) {
        // A month's end is the next one's start, so neighbouring columns share an edge and their
        // widths follow their days.
        const int32 end = day + DaysOfColumn(column);
        columns.push_back({ (fFirstDay.month - 1 + column) % 12, DayX(day), DayX(end) });
        day = end;
    }
    return columns;
}

std::optional<int32> TimelineGeometry::DayOf(const qj_calday& date) const
{
    const int32 day = DiffDays(date, fFirstDay);
    if (day < 0 || day >= fDays)
        return std::nullopt;
    return day;
}

std::vector<TimelineGeometry::DayRange> TimelineGeometry::Weekends() const
{
    // Clipping turns such a weekend into 0 to 1, the Sunday alone.
    std::vector<DayRange> weekends;
    // When the first day is a Sunday, its Saturday is day -1.
    for (int32 saturday = kSaturday - CDayIsWDay(fFirstDay); saturday < fDays; saturday += kDaysPerWeek)
        weekends.push_back({ std::max(saturday, 0), std::min(saturday + kWeekendDays, fDays) });
    return weekends;
}

std::vector<TimelineGeometry::WeekStart> TimelineGeometry::WeekStarts(int32 weekday) const
{
    std::vector<WeekStart> starts;
    // Adding a week keeps the remainder from being negative: for Mondays (0) and a first day on
    // Wednesday (2) it is 5.
    const int32 first = (weekday - CDayIsWDay(fFirstDay) + kDaysPerWeek) % kDaysPerWeek;
    for (int32 day = first; day < fDays; day += kDaysPerWeek) {
        // CDayAddDays changes its argument, hence a fresh copy each time.
        qj_calday date = fFirstDay;
        CDayAddDays(date, day);
        starts.push_back({ day, CDayIsKWo(date, weekday) });
    }
    return starts;
}

BRect TimelineGeometry::RowFrame(int32 index, float pitch) const
{
    // Row 2 at pitch 20 reaches from 43 to 59. The kRowInset of RowDrag.cpp must equal the 3 used
    // here.
    return { 0, index * pitch + 3, fWidth, (index + 1) * pitch - 1 };
}
