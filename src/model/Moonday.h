#pragma once

#include <string>
#include <string_view>
#include <vector>

// The letters of the moon-phase file and of the moon day table.
enum MoonPhase : char {
    kNewMoon = 'N',
    kFirstQuarter = 'G',
    kFullMoon = 'V',
    kLastQuarter = 'S',
};

// The day of one phase of the moon.
struct Moonday {
    // The up to four phases on one line of the moon-phase file. A marker counts only at its own column.
    static std::vector<Moonday> FromListLine(std::string_view line);

    void PrintToStream() const;

    MoonPhase phase = kNewMoon;
    std::string date; // YYYY/MM/DD
};
