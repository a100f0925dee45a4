#pragma once

#include "base/Clock.h"
#include "base/Datum.h"

// Stops the program's clock at noon of a day ("2010/04/06") for as long as it lives.
class FixedClock {
public:
    explicit FixedClock(std::string_view day) { SetFixedTime(Datum(day).Time() + 12 * 60 * 60); }
    ~FixedClock() { SetFixedTime(std::nullopt); }

    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;
};
