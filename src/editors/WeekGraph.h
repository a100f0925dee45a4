#pragma once

// Where the week model editor draws and hits, computed without any view.

#include "base/WkoWeek.h"
#include "kit/interface/Rect.h"

// A weekday from 0 (Monday) to 6, or none.
constexpr int32 kNoWeekday = 99;
constexpr int32 kDaysInWeek = 7;
constexpr int32 kHoursInDay = 24;

inline bool IsWeekday(int32 day)
{
    return day >= 0 && day < kDaysInWeek;
}

// Seven columns from Monday over 24 hour rows, filling the bounds of the view.
class WeekGraph {
public:
    explicit WeekGraph(BRect bounds);

    float ColumnWidth() const { return fBounds.Width() / kDaysInWeek; }
    float HourHeight() const { return fBounds.Height() / kHoursInDay; }

    // The column under x; 7 and more at the right edge, which select no day.
    int32 DayAt(float x) const;

    // The bar of a day from its start to its end time.
    BRect BarFrame(int32 weekday, const daymark& day) const;
    // The whole height of a day's column, inside its separators.
    BRect ColumnFrame(int32 weekday) const;
    // The name of the selected day, at the foot of its column.
    BRect DayLabelFrame(int32 weekday) const;
    float SeparatorX(int32 weekday) const { return weekday * ColumnWidth(); }
    float HourLineY(int32 hour) const { return fBounds.top + hour * HourHeight(); }

private:
    BRect fBounds;
};

// The detail fields stand in one column; the birthday row keeps some distance from the check box above it.
enum DetailRow : int32 { kOffDaysRow, kWageRow, kSalaryRow, kCurrencyRow, kMaintainerRow, kBirthdayRow };

// The top of a detail row in a view of this height.
float DetailRowTop(DetailRow row, float viewHeight);
