#pragma once

// The calendars by which moving holidays are set. Years and results are Gregorian.

#include "tools/almanac/Astronomy.h"

#include <vector>

namespace almanac {

inline Day Date(int year, int month, int day)
{
    return std::chrono::year { year } / month / day;
}

inline int YearOf(Day day)
{
    return static_cast<int>(std::chrono::year_month_day { day }.year());
}

// The anonymous Gregorian computus.
inline Day WesternEaster(int year)
{
    const int golden = year % 19;
    const int century = year / 100;
    const int rest = year % 100;
    const int epact = (19 * golden + century - century / 4 - (century - (century + 8) / 25 + 1) / 3 + 15) % 30;
    const int toSunday = (32 + 2 * (century % 4) + 2 * (rest / 4) - epact - rest % 4) % 7;
    const int exception = (golden + 11 * epact + 22 * toSunday) / 451;
    return Date(year, 3, 22) + std::chrono::days { epact + toSunday - 7 * exception };
}

inline Day OrthodoxEaster(int year)
{
    const int epact = (19 * (year % 19) + 15) % 30;
    const int toSunday = (2 * (year % 4) + 4 * (year % 7) - epact + 34) % 7;
    const int julianLag = year / 100 - year / 400 - 2;
    return Date(year, 3, 22) + std::chrono::days { epact + toSunday + julianLag };
}

// 1 Tishri, the Jewish new year in the autumn of the year.
inline Day RoshHashanah(int year)
{
    constexpr long kPartsPerDay = 25920;
    constexpr int kDaysFromEpochTo1970 = 2092590;
    const auto elapsedDays = [](long hebrewYear) {
        const long months = (235 * hebrewYear - 234) / 19;
        const long days = 29 * months + (12084 + 13753 * months) / kPartsPerDay;
        // The year never begins on a Sunday, Wednesday or Friday.
        return 3 * (days + 1) % 7 < 3 ? days + 1 : days;
    };
    const long hebrewYear = year + 3761;
    long days = elapsedDays(hebrewYear);
    // Nor may a year have 356 or 382 days.
    if (elapsedDays(hebrewYear + 1) - days == 356)
        days += 2;
    else if (days - elapsedDays(hebrewYear - 1) == 382)
        days += 1;
    return Day { std::chrono::days { days - kDaysFromEpochTo1970 } };
}

// A day of the tabular Islamic calendar, which comes once or twice in a year. Where the month begins
// with the sighting of the moon, the feast may be a day earlier or later.
inline std::vector<Day> IslamicDays(int year, int month, int day)
{
    constexpr int kDaysFromEpochTo1970 = 492148;
    std::vector<Day> found;
    const int nearYear = (year - 622) * 33 / 32;
    for (int hijri = nearYear - 1; hijri <= nearYear + 3; hijri++) {
        const int days = (hijri - 1) * 354 + (3 + 11 * hijri) / 30 + 29 * (month - 1) + month / 2 + day - 1;
        const Day date { std::chrono::days { days - kDaysFromEpochTo1970 } };
        if (YearOf(date) == year)
            found.push_back(date);
    }
    return found;
}

// A day in the months 1 to 10 of the East Asian lunisolar calendar, as reckoned in a time zone. The
// month with the winter solstice is the 11th; when 13 months lie between two of these, the first one
// in which the sun passes no multiple of 30 degrees is a leap month and has no number of its own.
inline Day LunisolarDay(int year, int month, int day, std::chrono::hours zone)
{
    const auto monthStart = [zone](int lunation) {
        return std::chrono::floor<std::chrono::days>(MoonPhaseTime(lunation, Phase::New) + zone);
    };
    const auto eleventhMonth = [&](int ofYear) {
        const Day solstice = SunReaches(270, ofYear, zone);
        int lunation = LunationBefore(solstice);
        while (monthStart(lunation + 1) <= solstice)
            lunation++;
        return lunation;
    };
    const auto sunSector
        = [&](int lunation) { return static_cast<int>(SunLongitude(monthStart(lunation) - zone) / 30); };

    int lunation = eleventhMonth(year - 1);
    bool leapMonthDue = eleventhMonth(year) - lunation == 13;
    for (int number = -1; number < month;) {
        lunation++;
        if (leapMonthDue && sunSector(lunation) == sunSector(lunation + 1))
            leapMonthDue = false;
        else
            number++;
    }
    return monthStart(lunation) + std::chrono::days { day - 1 };
}

}
