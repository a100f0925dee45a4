#pragma once

#include "base/CalDay.h"
#include "kit/interface/Rect.h"

#include <optional>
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
    static constexpr int32 kMaxMonths = 24;

    struct MonthColumn {
        int32 month; // 0 is January
        float left;
        float right;
    };

    struct DayRange {
        int32 first;
        int32 end; // the day after the last one

        bool operator==(const DayRange&) const = default;
    };

    struct WeekStart {
        int32 day;
        int32 week;

        bool operator==(const WeekStart&) const = default;
    };

    // `firstMonth` counts from 1; the days fill the space between `leftBorder` and `width`.
    TimelineGeometry(int32 firstYear, int32 firstMonth, int32 months, float leftBorder, float width);

    const qj_calday& FirstDay() const { return fFirstDay; }
    int32 Months() const { return fMonths; }
    int32 Days() const { return fDays; }
    float LeftBorder() const { return fLeftBorder; }
    float ColumnWidth() const { return (fWidth - fLeftBorder) / fMonths; }
    float DayWidth() const { return (fWidth - fLeftBorder) / fDays; }

    // The left edge of a day.
    float DayX(int32 day) const { return fLeftBorder + day * DayWidth(); }
    // The whole days of a drag, rounded up: any part of a day counts to the right, none to the left.
    int32 DaysOfDistance(float distance) const;

    std::vector<MonthColumn> MonthColumns() const;
    // The number of a date's day; nothing when it is not shown.
    std::optional<int32> DayOf(const qj_calday& date) const;
    std::vector<DayRange> Weekends() const;
    // The days that are the given weekday (0 is Monday), each with the number of its week.
    std::vector<WeekStart> WeekStarts(int32 weekday) const;

    // The frame of the row with that index in the timeline's body.
    BRect RowFrame(int32 index, float pitch) const;

private:
    int32 DaysOfColumn(int32 column) const;

    qj_calday fFirstDay;
    int32 fMonths;
    int32 fDays = 0;
    float fLeftBorder;
    float fWidth;
};
