#pragma once

#include "base/CalDay.h"

#include <ctime>

// Links a calendar day to the system's local time, for formatting and for time stamps.
// Day arithmetic does not need it: see CalDay.h.
class Datum {
public:
    // Local midnight of the day; month counts from 1. Values out of range are normalised.
    Datum(int32 year, int32 month, int32 day);
    explicit Datum(const qj_calday& day);
    explicit Datum(std::string_view dayText);
    explicit Datum(time_t time);

    // strftime of the time; empty when the result is longer than 255 bytes.
    std::string Format(const char* format) const;

    int32 IstWTag() const { return fLocal.tm_wday; } // 0 = Sunday to 6 = Saturday
    int32 IstYTag() const { return fLocal.tm_yday + 1; } // 1 to 366

    time_t Time() const { return fTime; }

    // The local date, with the time of day in hhmm.
    qj_calday Day() const;

private:
    time_t fTime = 0;
    tm fLocal {};
};
