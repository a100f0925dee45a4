#pragma once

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

    bool IsEveryYear() const;
    // Whether the holiday falls on `day` (YYYY/MM/DD), by its own date or as a day of every year.
    bool FallsOn(std::string_view day) const;

    void PrintToStream() const;
    void PrintToFile(std::ostream& file) const;
    // Defined with the other XML writers, in exchange/.
    void PrintToXML(std::ostream& file) const;

    uint32_t region = 'deDE';
    std::string date; // YYYY/MM/DD, or ever/MM/DD for a holiday of every year
    std::string name = "--no-name--";
};
