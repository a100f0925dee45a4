/*
 * Reads a date of birth by taking three numbers from the text and sorting them into day, month and
 * year by their size, and finds the next day on which such a date comes round.
 */
#include "timeline/Birthday.h"

#include "base/Text.h"

#include <utility>

namespace {

// The number that begins the text, which then goes on behind the separator after it.
int32 TakeNumber(std::string_view& text)
{
    const int32 number = LeadingInt(text);
    const size_t separator = text.find_first_not_of("0123456789");
    text.remove_prefix(separator == std::string_view::npos ? text.size() : separator + 1);
    return number;
}

}

std::optional<qj_calday> ParseBirthday(std::string_view text)
{
    constexpr int32 kLastShortYear = 100;
    constexpr int32 kLeapYear = 2000;
    int32 day = TakeNumber(text);
    int32 month = TakeNumber(text);
    int32 year = TakeNumber(text);
    // 1980-05-17 arrives as day 1980, month 5, year 17, and this swap puts it right. 05/17/1980
    // arrives with month 17, which the last swap exchanges with the day.
    if (day > kLastShortYear)
        std::swap(day, year);
    if (month > kLastShortYear)
        std::swap(month, year);
    if (month > 12)
        std::swap(day, month);

    // Days are checked against a leap year, so 29 February is accepted whatever the year of birth.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > TagePerMonat(month - 1, kLeapYear))
        return std::nullopt;
    return qj_calday { kEveryYear, static_cast<uint8>(month), static_cast<uint8>(day) };
}

qj_calday NextAnniversary(qj_calday day, const qj_calday& from)
{
    day.year = from.year;
    // A day equal to `from` gives a difference of 0 and stays in this year.
    if (DiffDays(day, from) < 0)
        day.year++;
    return day;
}
