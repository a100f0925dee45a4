/*
 * Fills fTime and fLocal together, with mktime() from a date or localtime_r() from a time, so that
 * later calls only read them.
 */
#include "base/Datum.h"

namespace {

constexpr int32 kFirstYearOfTm = 1900;

}

Datum::Datum(int32 year, int32 month, int32 day)
{
    fLocal.tm_year = year - kFirstYearOfTm;
    fLocal.tm_mon = month - 1;
    fLocal.tm_mday = day;
    // With -1, mktime() finds out itself whether daylight saving applies on that date.
    fLocal.tm_isdst = -1;
    fTime = mktime(&fLocal);
}

Datum::Datum(const qj_calday& day)
    : Datum(day.year, day.month, day.day)
{
}

Datum::Datum(std::string_view dayText)
    : Datum(str2CDay(dayText))
{
}

Datum::Datum(time_t time)
    : fTime(time)
{
    localtime_r(&fTime, &fLocal);
}

std::string Datum::Format(const char* format) const
{
    char text[256];
    return std::string(text, strftime(text, sizeof text, format, &fLocal));
}

qj_calday Datum::Day() const
{
    // 14:05 becomes 1405.
    return { fLocal.tm_year + kFirstYearOfTm, static_cast<uint8>(fLocal.tm_mon + 1), static_cast<uint8>(fLocal.tm_mday),
        fLocal.tm_hour * 100 + fLocal.tm_min };
}
