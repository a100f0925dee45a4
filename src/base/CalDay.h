#pragma once

#include "base/TInt.h"

#include <string>
#include <string_view>

// A day of the Gregorian calendar. The functions below are plain arithmetic and safe in any
// thread. They read a month or day out of range as the C library does: day 0 is the last day of
// the month before, month 13 is January of the next year.
struct qj_calday {
    int32 year = 0; // kEveryYear: no particular year
    uint8 month = 1; // 1 to 12
    uint8 day = 1; // 1 to 31
    TInt hhmm = 0; // a time of day; in planning, the hours left on this day

    bool operator==(const qj_calday&) const = default;
};

constexpr int32 kEveryYear = 0;

// The week-number mode whose weeks begin on Sunday; every other mode counts as ISO 8601 does.
constexpr int32 kWeeksFromSunday = 6;

// The local date of Now(), with hhmm 0.
qj_calday Today();

// Reads "YYYY/MM/DD" (any separators, "ever" for year 0). A text of another length means today.
qj_calday str2CDay(std::string_view text);
std::string CDay2str(const qj_calday& day);

// The day as the number YYYYMMDD; the text form drops its separators first.
int32 CDay2long(const qj_calday& day);
int32 CDay2long(std::string_view text);

int32 CDayIsWDay(const qj_calday& day); // 0 = Monday to 6 = Sunday
int32 CDayIsYDay(const qj_calday& day); // 1 to 366
int32 CDayIsKWo(const qj_calday& day, int32 mode); // the week number, 1 to 53

// These move the day in place and leave its hhmm alone.
void NextCDay(qj_calday& day);
void PrevCDay(qj_calday& day);
void CDayAddDays(qj_calday& day, int32 count);

// Writes the date of a day number (1 = January 1 of year; any value) into out, keeping its hhmm.
void YeardayIsDatum(int32 dayNumber, int32 year, qj_calday& out);

// The whole days from b to a: a minus b.
int32 DiffDays(const qj_calday& a, const qj_calday& b);

// monthIndex counts from 0 and may lie outside 0..11: 13 is February of the next year.
int32 TagePerMonat(int32 monthIndex, int32 year);
int32 TagePerJahr(int32 year);
bool isSchaltjahr(int32 year);
