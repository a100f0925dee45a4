#include "base/CalDay.h"

#include "base/Clock.h"
#include "base/Datum.h"
#include "base/Text.h"

#include <algorithm>
#include <array>

// The planning steps through days by the million, so nothing here asks the C library, whose
// mktime consults the time zone on every call. A day is reduced to its serial number instead:
// the count of days since January 1 of year 0.

namespace {

constexpr size_t kDayTextLength = 10;
constexpr int32 kFebruary = 1;
constexpr int64 kDaysIn400Years = 146097;
constexpr int64 kWeekdayOfSerialZero = 5; // a Saturday
constexpr int32 kThursday = 3;

// In a common year; the last entry is the length of the year.
constexpr std::array<int32, 13> kDaysBeforeMonth { 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365 };

int64 FloorDivide(int64 value, int64 divisor)
{
    return (value >= 0 ? value : value - divisor + 1) / divisor;
}

int32 FloorModulo(int64 value, int32 divisor)
{
    return static_cast<int32>(value - FloorDivide(value, divisor) * divisor);
}

bool IsLeapYear(int64 year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int64 DaysBeforeYear(int64 year)
{
    const int64 leapDays = FloorDivide(year + 3, 4) - FloorDivide(year + 99, 100) + FloorDivide(year + 399, 400);
    return year * 365 + leapDays;
}

int32 DaysBeforeMonth(int32 monthIndex, bool leapYear)
{
    return kDaysBeforeMonth[monthIndex] + (leapYear && monthIndex > kFebruary ? 1 : 0);
}

int64 SerialOfMonth(int64 monthIndex, int64 year)
{
    year += FloorDivide(monthIndex, 12);
    return DaysBeforeYear(year) + DaysBeforeMonth(FloorModulo(monthIndex, 12), IsLeapYear(year));
}

int64 SerialOf(const qj_calday& day)
{
    return SerialOfMonth(day.month - 1, day.year) + day.day - 1;
}

int64 YearOf(int64 serial)
{
    // The mean length of a year finds the year, or one beside it.
    const int64 year = FloorDivide(serial * 400, kDaysIn400Years);
    if (serial < DaysBeforeYear(year))
        return year - 1;
    return serial < DaysBeforeYear(year + 1) ? year : year + 1;
}

// Counted from 0.
int32 DayInYear(int64 serial)
{
    return static_cast<int32>(serial - DaysBeforeYear(YearOf(serial)));
}

int32 WeekdayOf(int64 serial)
{
    return FloorModulo(serial + kWeekdayOfSerialZero, 7);
}

void SetToSerial(qj_calday& day, int64 serial)
{
    const int64 year = YearOf(serial);
    const bool leapYear = IsLeapYear(year);
    const auto dayInYear = static_cast<int32>(serial - DaysBeforeYear(year));

    // No month is longer than 31 days, so this is the month or the one before it.
    int32 monthIndex = dayInYear / 31;
    if (dayInYear >= DaysBeforeMonth(monthIndex + 1, leapYear))
        ++monthIndex;

    day.year = static_cast<int32>(year);
    day.month = static_cast<uint8>(monthIndex + 1);
    day.day = static_cast<uint8>(dayInYear - DaysBeforeMonth(monthIndex, leapYear) + 1);
}

// strftime's "%V": a week belongs to the year that holds its Thursday.
int32 IsoWeek(int64 serial)
{
    return DayInYear(serial - WeekdayOf(serial) + kThursday) / 7 + 1;
}

// strftime's "%U": the days before the year's first Sunday are week 0.
int32 SundayWeek(int64 serial)
{
    const int32 daysSinceSunday = (WeekdayOf(serial) + 1) % 7;
    return (DayInYear(serial) + 7 - daysSinceSunday) / 7;
}

}

qj_calday Today()
{
    qj_calday today = Datum(Now()).Day();
    today.hhmm = 0;
    return today;
}

qj_calday str2CDay(std::string_view text)
{
    if (text.size() != kDayTextLength)
        return Today();

    // Ten digits without a separator must not make a year that no day text can hold.
    const int32 year = std::clamp(LeadingInt(text), 0, 9999);
    return { year, static_cast<uint8>(LeadingInt(text.substr(5))), static_cast<uint8>(LeadingInt(text.substr(8))) };
}

std::string CDay2str(const qj_calday& day)
{
    if (day.year == kEveryYear)
        return StringPrintf("ever/%02d/%02d", day.month, day.day);
    return StringPrintf("%4d/%02d/%02d", day.year, day.month, day.day);
}

int32 CDay2long(const qj_calday& day)
{
    return static_cast<int32>(day.year * int64 { 10000 } + day.month * 100 + day.day);
}

int32 CDay2long(std::string_view text)
{
    return LeadingInt(WithoutChars(text, ".,-:/"));
}

int32 CDayIsWDay(const qj_calday& day)
{
    return WeekdayOf(SerialOf(day));
}

int32 CDayIsYDay(const qj_calday& day)
{
    return DayInYear(SerialOf(day)) + 1;
}

int32 CDayIsKWo(const qj_calday& day, int32 mode)
{
    if (mode != kWeeksFromSunday)
        return IsoWeek(SerialOf(day));

    constexpr int32 kLastWeek = 53;
    const int32 week = SundayWeek(SerialOf(day)) + 1;
    return week > kLastWeek ? 1 : week;
}

void NextCDay(qj_calday& day)
{
    CDayAddDays(day, 1);
}

void PrevCDay(qj_calday& day)
{
    CDayAddDays(day, -1);
}

void CDayAddDays(qj_calday& day, int32 count)
{
    SetToSerial(day, SerialOf(day) + count);
}

void YeardayIsDatum(int32 dayNumber, int32 year, qj_calday& out)
{
    SetToSerial(out, DaysBeforeYear(year) + dayNumber - 1);
}

int32 DiffDays(const qj_calday& a, const qj_calday& b)
{
    return static_cast<int32>(SerialOf(a) - SerialOf(b));
}

int32 TagePerMonat(int32 monthIndex, int32 year)
{
    return static_cast<int32>(SerialOfMonth(monthIndex + int64 { 1 }, year) - SerialOfMonth(monthIndex, year));
}

int32 TagePerJahr(int32 year)
{
    return DaysBeforeMonth(12, IsLeapYear(year));
}

bool isSchaltjahr(int32 year)
{
    return IsLeapYear(year);
}
