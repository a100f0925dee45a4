/*
 * Reads the moon phases from lines of fixed-width columns, each a three-character marker such as
 * "[N]" followed by a ten-character date. Remarks and overlong lines are only traced.
 */
#include "model/Moonday.h"

#include "base/Text.h"
#include "kit/support/Trace.h"

namespace {

constexpr size_t kMarkerLength = 3;
constexpr size_t kDateLength = 10;
constexpr size_t kColumnWidth = kMarkerLength + kDateLength;
constexpr size_t kMaxLineLength = 59;

void ReadPhases(std::string_view line, std::vector<Moonday>& moondays)
{
    for (const MoonPhase phase : kMoonPhases) {
        // A column cut short ends the line; the phases before it are kept.
        if (line.size() < kColumnWidth)
            return;
        if (line[0] == '[' && line[1] == phase && line[2] == ']')
            moondays.push_back({ phase, std::string(line.substr(kMarkerLength, kDateLength)) });
        // Done also when the marker did not match, so that a blank column leaves the later phases
        // in their places. Four columns take 52 characters.
        line.remove_prefix(kColumnWidth);
    }
}

}

void Moonday::PrintToStream() const
{
    kit::Trace("Moonday: [%c] %s\n", phase, date.c_str());
}

std::vector<Moonday> ParseMoonList(std::string_view text)
{
    std::vector<Moonday> moondays;
    for (int lineNumber = 0; !text.empty(); lineNumber++) {
        const std::string line(TakeLine(text));
        if (line.starts_with(';'))
            kit::Trace("[%d] REM  %s\n ", lineNumber, line.c_str());
        else if (line.size() > kMaxLineLength)
            kit::Trace(" too long.. \n");
        else
            ReadPhases(line, moondays);
    }
    return moondays;
}
