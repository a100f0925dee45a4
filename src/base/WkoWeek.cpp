/*
 * Builds and sums standard work weeks whose times are all TInt values, so they are added with
 * Add2TInt to carry minutes into hours. A day's end is stored, not derived on reading: whoever
 * changes start, hours or break must call SetETime afterwards.
 */
#include "base/WkoWeek.h"

#include "base/Text.h"
#include "kit/support/Trace.h"

namespace {

constexpr size_t kMaxNameLength = 10;
constexpr int32 kSaturday = 5;
constexpr TInt kMidnight = 2400;

}

daymark NewDayMark(std::string_view name, TInt start, TInt hours, TInt breakTime, TInt end)
{
    return { start, hours, breakTime, end, name.empty() ? "..na......" : CutText(name, kMaxNameLength) };
}

wkoweek NewWkoWeek(const std::array<std::string, 7>& names)
{
    wkoweek week;
    for (int32 weekday = 0; weekday < std::ssize(week); ++weekday) {
        const std::string& name = names[weekday];
        // 700 + 800 + 45 gives 1545. Saturday and Sunday have no hours and an end of 0, which is
        // not their sum until SetETime runs.
        week[weekday] = weekday < kSaturday ? NewDayMark(name, 700, 800, 45, 1545) : NewDayMark(name, 700, 0, 45, 0);
    }
    return week;
}

TInt SumAktWkoWeek(const wkoweek& week)
{
    TInt sum = 0;
    for (const daymark& day : week)
        sum = Add2TInt(sum, day.hours);
    return sum;
}

TInt SetETime(daymark& day)
{
    const TInt end = Add2TInt(Add2TInt(day.start, day.hours), day.breakTime);
    day.end = end;
    // The standard day's end is its own sum, so that the bar and the hours of the day agree.
    if (end > kMidnight) {
        // Only the name survives. A day of 2000, 800 and 45 would end at 2845: it becomes 700,
        // 825, 45 with the end 1610, and 2845 is returned. An end of exactly 2400 is kept.
        day = { 700, 825, 45, 0, day.name };
        day.end = Add2TInt(Add2TInt(day.start, day.hours), day.breakTime);
    }
    return end;
}

void WPrintToStream(const wkoweek& week)
{
    for (const daymark& day : week)
        kit::Trace("[%10s|%4d|%4d|%4d|%4d]\n", day.name.c_str(), day.start, day.hours, day.breakTime, day.end);
    kit::Trace(" Summe AktStd.:'%s'\n", TInt2str(SumAktWkoWeek(week)).c_str());
}
