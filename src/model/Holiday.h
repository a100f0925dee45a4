#pragma once

#include "base/CalDay.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

// One public holiday of one region.
class Holiday {
public:
    // A nameless holiday of today in the region 'deDE'.
    Holiday();
    Holiday(std::string_view dateText, std::string_view holidayName, uint32_t regionCode);

    // The holiday that a line of the holiday file describes; none for any other line.
    static std::optional<Holiday> FromListLine(std::string_view line);

    void NewName(std::string_view text);
    // Keeps at most 11 characters.
    void NewDate(std::string_view text);

    // The date as a day, with the year kEveryYear for "ever". None when the text names no day.
    std::optional<qj_calday> Day() const;
    // Whether the holiday falls on `day` (YYYY/MM/DD), by its own date or as a day of every year.
    bool FallsOn(std::string_view day) const;

    void PrintToStream() const;
    // Appends the holiday's line to the text of the holiday file.
    void PrintToFile(std::string& out) const;
    // Defined with the other XML writers, in exchange/.
    void PrintToXML(std::ostream& file) const;

    uint32_t region = 'deDE';
    std::string date; // YYYY/MM/DD, or ever/MM/DD for a holiday of every year
    std::string name = "--no-name--";
};

// A day text with "ever" in place of its year.
std::string EveryYearText(std::string_view day);
