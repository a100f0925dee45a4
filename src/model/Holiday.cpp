/*
 * Reads, checks and writes single holidays, whose date is kept as text. A date is stored without a
 * check; Day decides whether it names a real day, while FallsOn merely compares texts. PrintToFile
 * writes the same fields that FromListLine reads.
 */
#include "model/Holiday.h"

#include "base/FourCharCode.h"
#include "base/Text.h"
#include "kit/support/Trace.h"
#include "model/BracketFields.h"

#include <algorithm>

namespace {

constexpr std::string_view kTag = "[HD]";
constexpr std::string_view kEver = "ever";
constexpr size_t kDayTextLength = 10;
// One more than a full date, so that "2024/12/250" stays too long and Day refuses it, instead of
// being cut to a valid day.
constexpr size_t kMaxDateLength = 11;
constexpr size_t kRegionLength = 4;

}

std::string EveryYearText(std::string_view day)
{
    // "2024/12/25" becomes "ever/12/25". The minimum keeps substr from throwing on a text shorter
    // than four characters.
    return std::string(kEver).append(day.substr(std::min(day.size(), kEver.size())));
}

Holiday::Holiday()
    : date(CDay2str(Today()))
{
}

Holiday::Holiday(std::string_view dateText, std::string_view holidayName, uint32_t regionCode)
    : region(regionCode)
{
    NewDate(dateText);
    NewName(holidayName);
}

std::optional<Holiday> Holiday::FromListLine(std::string_view line)
{
    const size_t tag = line.find(kTag);
    if (line.starts_with(';') || tag == std::string_view::npos || line.find("][") == std::string_view::npos)
        return std::nullopt;

    // Starts from the defaults, so a missing field leaves today, "--no-name--" or 'deDE' in place.
    Holiday holiday;
    BracketFields fields(line.substr(tag + kTag.size()));
    if (const auto text = fields.Next())
        holiday.NewDate(*text);
    if (const auto text = fields.Next())
        holiday.NewName(*text);
    if (const auto text = fields.Next(); text && !text->empty())
        holiday.region = txt2int(text->substr(0, kRegionLength));
    return holiday;
}

void Holiday::NewName(std::string_view text)
{
    name = text;
}

void Holiday::NewDate(std::string_view text)
{
    date = CutText(text, kMaxDateLength);
}

std::optional<qj_calday> Holiday::Day() const
{
    // str2CDay would make today of any other text, and so a holiday of every day the program runs on.
    if (date.size() != kDayTextLength)
        return std::nullopt;
    constexpr int32 kLeapYear = 2000;
    const qj_calday day = str2CDay(date);
    // A leap year lets "ever/02/29" count as a day. The month is tested before TagePerMonat, which
    // takes it counted from zero.
    const int32 year = day.year == kEveryYear ? kLeapYear : day.year;
    if (day.month < 1 || day.month > 12 || day.day < 1 || day.day > TagePerMonat(day.month - 1, year))
        return std::nullopt;
    return day;
}

bool Holiday::FallsOn(std::string_view day) const
{
    return date == day || date == EveryYearText(day);
}

void Holiday::PrintToStream() const
{
    kit::Trace("Holiday: %s '%s' [%s]\n", date.c_str(), name.c_str(), long2asc(region).c_str());
}

void Holiday::PrintToFile(std::string& out) const
{
    // Escaping keeps a ']' or line break in a name from ending the field or the line.
    out += StringPrintf("[HD][%10s][%s][%s]\n", EscapeField(date).c_str(), EscapeField(name).c_str(),
        EscapeField(long2asc(region)).c_str());
}
