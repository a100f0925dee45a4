#include "model/Moonday.h"

#include <cstdio>
#include <sstream>

namespace {

constexpr size_t kMarkerLength = 3;
constexpr size_t kDateLength = 10;
constexpr size_t kColumnWidth = kMarkerLength + kDateLength;
constexpr size_t kMaxLineLength = 59;

void ReadPhases(std::string_view line, std::vector<Moonday>& moondays)
{
    for (const MoonPhase phase : kMoonPhases) {
        if (line.size() < kColumnWidth)
            return;
        if (line[0] == '[' && line[1] == phase && line[2] == ']')
            moondays.push_back({ phase, std::string(line.substr(kMarkerLength, kDateLength)) });
        line.remove_prefix(kColumnWidth);
    }
}

}

void Moonday::PrintToStream() const
{
    std::printf("Moonday: [%c] %s\n", phase, date.c_str());
}

std::vector<Moonday> ParseMoonList(std::string_view text)
{
    std::vector<Moonday> moondays;
    int lineNumber = 0;
    std::istringstream lines { std::string(text) };
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(';'))
            std::printf("[%d] REM  %s\n ", lineNumber, line.c_str());
        else if (line.size() > kMaxLineLength)
            std::printf(" too long.. \n");
        else
            ReadPhases(line, moondays);
        lineNumber++;
    }
    return moondays;
}
