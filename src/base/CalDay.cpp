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
    // The usual case needs no carry into the year and no rounding toward minus infinity.
    if (day.year >= 0 && day.month >= 1 && day.month <= 12) {
        const auto year = static_cast<uint64>(day.year);
        const uint64 yearStart = year * 365 + (year + 3) / 4 - (year + 99) / 100 + (year + 399) / 400;
        const bool leapYear = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        return static_cast<int64>(yearStart) + DaysBeforeMonth(day.month - 1, leapYear) + day.day - 1;
    }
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

// From March 1 of year 0 to the end of year 9999, by eras of 400 years that begin in March, so that the
// leap day comes last in each year (H. Hinnant's civil_from_days).
constexpr int64 kFirstMarch = 60;
constexpr int64 kPastYear9999 = 3'652'425;

void SetToSerialOfMarchYears(qj_calday& day, int64 serial)
{
    const auto sinceMarch = static_cast<uint64>(serial - kFirstMarch);
    const uint64 era = sinceMarch / kDaysIn400Years;
    const uint64 dayOfEra = sinceMarch - era * kDaysIn400Years;
    const uint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const uint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const uint64 monthFromMarch = (5 * dayOfYear + 2) / 153;
    const uint64 month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;

    day.year = static_cast<int32>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    day.month = static_cast<uint8>(month);
    day.day = static_cast<uint8>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
}

void SetToSerial(qj_calday& day, int64 serial)
{
    if (serial >= kFirstMarch && serial < kPastYear9999) {
        SetToSerialOfMarchYears(day, serial);
        return;
    }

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

    // Plan dates are read for every step of the optimiser. A text as the program writes it gives the
    // numbers that LeadingInt would, without its copy and strtoll.
    const auto digit = [&](size_t at) { return text[at] >= '0' && text[at] <= '9' ? text[at] - '0' : -1; };
    const auto number = [&](size_t from, size_t length) {
        int32 value = 0;
        for (size_t at = from; at < from + length; ++at)
            value = digit(at) < 0 || value < 0 ? -1 : value * 10 + digit(at);
        return value;
    };
    if (const int32 year = number(0, 4), month = number(5, 2), day = number(8, 2);
        year >= 0 && month >= 0 && day >= 0 && digit(4) < 0 && digit(7) < 0)
        return { year, static_cast<uint8>(month), static_cast<uint8>(day) };

    // Ten digits without a separator must not make a year that no day text can hold.
    const int32 year = std::clamp(LeadingInt(text), 0, 9999);
    return { year, static_cast<uint8>(LeadingInt(text.substr(5))), static_cast<uint8>(LeadingInt(text.substr(8))) };
}

std::string CDay2str(const qj_calday& day)
{
    // As StringPrintf would write it, for the years that have four digits.
    if (day.year >= 1000 && day.year <= 9999 && day.month < 100 && day.day < 100) {
        std::string text = "0000/00/00";
        for (int32 at = 3, year = day.year; at >= 0; --at, year /= 10)
            text[at] = static_cast<char>('0' + year % 10);
        text[5] = static_cast<char>('0' + day.month / 10);
        text[6] = static_cast<char>('0' + day.month % 10);
        text[8] = static_cast<char>('0' + day.day / 10);
        text[9] = static_cast<char>('0' + day.day % 10);
        return text;
    }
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
