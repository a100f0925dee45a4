#pragma once

#include "kit/interface/Rect.h"

#include <cstdint>
#include <vector>

// Where the months, days and rows of the timeline lie, computed without drawing anything.
// Days are counted from the first day of the first shown month.
class TimelineGeometry {
public:
    static constexpr float kHeaderHeight = 17;
    static constexpr float kMinLeftBorder = 105;
    static constexpr float kMaxLeftBorder = 250;
    static constexpr float kSplitterWidth = 3;
    // The day tables of the workers and the holidays end after two years.
    static constexpr int32_t kMaxMonths = 24;

    struct MonthColumn {
        int32_t month; // 0 is January
        float left;
        float right;
    };

    struct DayRange {
        int32_t first;
        int32_t end; // the day after the last one

        bool operator==(const DayRange&) const = default;
    };

    struct WeekStart {
        int32_t day;
        int32_t week;

        bool operator==(const WeekStart&) const = default;
    };

    // `firstMonth` counts from 1; the days fill the space between `leftBorder` and `width`.
    TimelineGeometry(int32_t firstYear, int32_t firstMonth, int32_t months, float leftBorder, float width);

    int32_t Months() const { return months; }
    int32_t Days() const { return days; }
    float LeftBorder() const { return leftBorder; }
    float ColumnWidth() const { return (width - leftBorder) / months; }
    float DayWidth() const { return (width - leftBorder) / days; }

    // The left edge of a day.
    float DayX(int32_t day) const { return leftBorder + day * DayWidth(); }
    // The whole days of a drag, rounded up: any part of a day counts to the right, none to the left.
    int32_t DaysOfDistance(float distance) const;

    std::vector<MonthColumn> MonthColumns() const;
    // The column of a month of a year, or -1 when that month is not shown.
    int32_t ColumnOf(int32_t year, int32_t month) const;
    std::vector<DayRange> Weekends() const;
    // The days that are the given weekday (0 is Monday), each with the number of its week.
    std::vector<WeekStart> WeekStarts(int32_t weekday) const;

    // The frame of the row with that index in the timeline's body.
    BRect RowFrame(int32_t index, float pitch) const;

private:
    int32_t firstYear;
    int32_t firstMonth;
    int32_t months;
    int32_t days = 0;
    float leftBorder;
    float width;
};
