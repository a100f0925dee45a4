/*
 * Converts between the text of the holiday file and a list of holidays, and sorts such a list by
 * day. Lines that describe no holiday are dropped on reading, so comments are not kept.
 */
#include "model/HolidayList.h"

#include "base/Text.h"

#include <algorithm>
#include <tuple>

std::vector<Holiday> ParseHolidayList(std::string_view text)
{
    std::vector<Holiday> holidays;
    while (!text.empty()) {
        if (auto holiday = Holiday::FromListLine(TakeLine(text)))
            holidays.push_back(std::move(*holiday));
    }
    return holidays;
}

std::string HolidayListText(const std::vector<Holiday>& holidays)
{
    std::string text = "; -- Holidaylist / Feiertagsliste \n"
                       "; -- most from the countries' holiday laws, computed by generate_holidays\n"
                       "; -- [item][yyyy/mm/dd][name][regi]\n";
    // Each later year than those before gets a "; --" line above its first holiday; the reader
    // skips it because of the ';'.
    int32 latestYear = kEveryYear;
    for (const Holiday& holiday : holidays) {
        if (const int32 year = LeadingInt(holiday.date); year > latestYear) {
            latestYear = year;
            text += "; --\n";
        }
        holiday.PrintToFile(text);
    }
    return text + "; --";
}

void SortByDate(std::vector<Holiday>& holidays)
{
    const auto key = [](const Holiday& holiday) {
        // Holidays without a valid day share one default key, and the stable sort keeps their
        // order.
        const qj_calday day = holiday.Day().value_or(qj_calday {});
        return std::tuple(day.year, day.month, day.day);
    };
    // The file is nearly always sorted already.
    if (!std::ranges::is_sorted(holidays, {}, key))
        std::ranges::stable_sort(holidays, {}, key);
}
