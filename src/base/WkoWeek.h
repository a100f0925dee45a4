#pragma once

#include "base/TInt.h"

#include <array>
#include <string>
#include <string_view>

// One day of a standard work week.
struct daymark {
    TInt start = 0;
    TInt hours = 0;
    TInt breakTime = 0;
    TInt end = 0; // start + hours + breakTime, kept by SetETime
    std::string name; // the weekday's short name, at most 10 bytes

    bool operator==(const daymark&) const = default;
};

// A standard work week; index 0 is Monday.
using wkoweek = std::array<daymark, 7>;

// An empty name is stored as "..na......".
daymark NewDayMark(std::string_view name, TInt start, TInt hours, TInt breakTime, TInt end);

// Monday to Friday from 7:00, eight hours with a break of 45 minutes; the days named from Monday on.
wkoweek NewWkoWeek(const std::array<std::string, 7>& names);

TInt SumAktWkoWeek(const wkoweek& week);

// Recomputes the day's end. A day that would end after midnight is reset to a standard day; the
// result is the end as computed before that, so a caller can tell.
TInt SetETime(daymark& day);

void WPrintToStream(const wkoweek& week);
