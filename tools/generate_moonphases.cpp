// Prints the moon-phase list: generate_moonphases [TIME-ZONE] > resources/Language/moonphases
// The zone is a value of TZ; the list that comes with the program is in Central European time.

#include "base/Datum.h"
#include "base/ProgramIdentity.h"
#include "model/Moonday.h"
#include "tools/almanac/Calendars.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    UseProgramIdentity();
    using namespace almanac;
    const char* zone = argc > 1 ? argv[1] : "CET-1CEST,M3.5.0,M10.5.0/3";
    setenv("TZ", zone, 1);
    tzset();

    std::cout << "; Phases of the moon " << kFirstYear << " to " << kLastYear << ", by generate_moonphases\n"
              << "; Time zone: " << zone << "\n"
              << "; [N] new, [G] first quarter, [V] full, [S] last quarter\n";

    for (int lunation = LunationBefore(Date(kFirstYear, 1, 1));
         MoonPhaseTime(lunation, Phase::New) < Date(kLastYear + 1, 1, 1); lunation++) {
        for (const Phase phase : { Phase::New, Phase::FirstQuarter, Phase::Full, Phase::LastQuarter }) {
            const time_t time = MoonPhaseTime(lunation, phase).time_since_epoch().count();
            std::cout << '[' << static_cast<char>(kMoonPhases[static_cast<size_t>(phase)]) << ']'
                      << CDay2str(Datum(time).Day());
        }
        std::cout << '\n';
    }
    return std::cout.flush() ? 0 : 1;
}
