#pragma once

#include <array>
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

// In the order of the file's columns.
inline constexpr std::array kMoonPhases { kNewMoon, kFirstQuarter, kFullMoon, kLastQuarter };
constexpr char kNoMoonPhase = '-';

// The day of one phase of the moon.
struct Moonday {
    void PrintToStream() const;

    MoonPhase phase = kNewMoon;
    std::string date; // YYYY/MM/DD
};

// Reads the text of the moon-phase file: up to four phases a line, each marker at its own column.
std::vector<Moonday> ParseMoonList(std::string_view text);
