// Prints the default holiday list: generate_holidays > resources/Language/holiday.wqh

#include "base/CalDay.h"
#include "base/ProgramIdentity.h"
#include "model/HolidayList.h"
#include "tools/almanac/HolidayRules.h"

#include <iostream>
#include <map>

namespace {

using namespace almanac;
using namespace std::chrono;

std::string DateText(int year, month_day day)
{
    return CDay2str({ year, static_cast<uint8>(unsigned { day.month() }), static_cast<uint8>(unsigned { day.day() }) });
}

std::string DateText(Day day)
{
    const year_month_day date { day };
    return DateText(YearOf(day), date.month() / date.day());
}

bool IsWeekend(Day day)
{
    return weekday { day } == Saturday || weekday { day } == Sunday;
}

using RulesByDay = std::map<Day, const Rule*>;

// Finds the day off that makes up for a holiday on a weekend. For NextFreeDayAfterSunday a Sunday
// counts, even for a rule that is not of every year; the other kinds take Saturdays too, but just
// for rules of every year.
std::optional<Day> SubstituteFor(Day day, const Rule& rule, Substitute substitute, const RulesByDay& taken)
{
    const bool onSunday = weekday { day } == Sunday;
    const bool due = substitute == Substitute::NextFreeDayAfterSunday
        ? onSunday
        : substitute != Substitute::None && rule.everyYear && IsWeekend(day);
    if (!due)
        return std::nullopt;
    // Saturday moves back to Friday and Sunday on to Monday, without a look at the taken days.
    if (substitute == Substitute::NearestWeekday)
        return day + days { onSunday ? 1 : -1 };
    // Where Saturdays count, holidays on Saturday 25 and Sunday 26 December 2027 give Monday 27 to
    // the first; by then that is taken, so the second gets Tuesday 28.
    while (IsWeekend(day) || taken.contains(day))
        day += days { 1 };
    return day;
}

void AddDatedHolidays(const Region& region, int year, std::vector<Holiday>& holidays)
{
    RulesByDay regular;
    for (const Rule& rule : region.rules) {
        for (const Day day : rule.days(year)) {
            // Of two holidays on one day the one of every year is kept.
            if (rule.everyYear || !regular.contains(day))
                regular[day] = &rule;
        }
    }

    // Substitutes go into this copy, so the loop over regular does not meet them and give them
    // substitutes in turn. It runs in date order, so the earlier holiday picks first.
    RulesByDay taken = regular;
    for (const auto& [day, rule] : regular) {
        // main() adds the rules of every year once, under kEveryYear.
        if (!rule->everyYear)
            holidays.emplace_back(DateText(day), rule->name, region.code);
        if (const auto dayOff = SubstituteFor(day, *rule, region.substitute, taken)) {
            taken[*dayOff] = rule;
            holidays.emplace_back(DateText(*dayOff), rule->name + " (" + region.substituteNote + ")", region.code);
        }
    }
}

}

int main()
{
    UseProgramIdentity();
    std::vector<Holiday> holidays;
    for (const Region& region : AllRegions()) {
        for (const Rule& rule : region.rules) {
            if (rule.everyYear)
                holidays.emplace_back(DateText(kEveryYear, *rule.everyYear), rule.name, region.code);
        }
        for (int year = kFirstYear; year <= kLastYear; year++)
            AddDatedHolidays(region, year, holidays);
    }
    SortByDate(holidays);
    std::cout << HolidayListText(holidays) << std::flush;
    // The flush comes first, so a failed write is seen here and gives exit status 1.
    return std::cout ? 0 : 1;
}
