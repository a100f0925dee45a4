// A worker's capacity, day by day. All planning reads its hours from here.

#include "model/Worker.h"

#include "kit/support/Trace.h"
#include "model/STHolidays.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"

#include <algorithm>

namespace {

constexpr int32 kDaysPerWeek = 7;
constexpr int32 kTraceLabels = 1;
constexpr int32 kTraceCodes = 2;

bool IsWeekdayCode(char code)
{
    return code >= '0' && code <= '6';
}

void TraceDayLabel(char code)
{
    // The position in kCodes selects the label, so both lists have to keep the same order: 'F'
    // stands at position 7 and gives "HDY", 'f' at 11 gives "FDY".
    constexpr std::string_view kCodes = "0123456FISUf";
    constexpr const char* kLabels[]
        = { "Mon", "Die", "Mit", "Don", "Fre", "Sam", "Son", "HDY", "ILL", "SWD", "ULB", "FDY" };

    const size_t found = kCodes.find(code);
    if (found != std::string_view::npos)
        kit::Trace("%s ", kLabels[found]);
    else
        kit::Trace(" cara: %d %c  ", code, code);
}

void TraceTableDay(const Worker& worker, int32 index, char code, int32 traceMode)
{
    kit::Trace(" %s (%d) ", worker.name.c_str(), index);
    if (traceMode == kTraceLabels)
        TraceDayLabel(code);
    else if (traceMode == kTraceCodes)
        kit::Trace("%c", code);

    if (IsWeekdayCode(code))
        kit::Trace(" =%d std \n", worker.GetTagesStdWD(code - '0'));
    else
        kit::Trace("\n");
}

} // namespace

// Discards the old table and rebuilds it from the week, the holidays and the three day lists. It
// has to run after a change to one of these or to the region. Indexes worked out before the call
// may mean other days afterwards, since the start can move.
void Worker::AllDaysTable(const char* day)
{
    fTableStart = day ? str2CDay(day) : Today();
    fTableStart.day = 1;
    fTableWeekday = CDayIsWDay(fTableStart);
    TakeDayHours();

    for (int32 index = 0; index < kTableSize; ++index) {
        // If the month starts on a Wednesday (2), index 6 is (2 + 6) % 7 = 1, a Tuesday.
        const int32 weekday = (fTableWeekday + index) % kDaysPerWeek;
        fDayTable[index] = week[weekday].hours > 0 ? static_cast<char>('0' + weekday) : char { kDayFree };
    }
    // Ends the codes as a C string; the entries behind it keep the week pattern.
    fDayTable[kDayTableDays] = '\0';

    // On one and the same day, each kind overrides those before it.
    if (HasOption(kOptionUseHolidays)) {
        for (int32 index : STHolidays::getSTHolidays()->HolidayOffsets(region, fTableStart, kDayTableDays))
            fDayTable[index] = kDayHoliday;
    }
    MarkDays(uDays, kDayOff);
    MarkDays(iDays, kDayIll);
    MarkDays(sDays, kDayShortWork);
}

void Worker::TakeDayHours()
{
    for (int32 weekday = 0; weekday < kDaysPerWeek; ++weekday)
        fDayHours[weekday] = week[weekday].hours;
}

void Worker::MarkDays(const std::vector<qj_calday>& days, DayCode code)
{
    for (const qj_calday& day : days) {
        const int32 index = TableIndex(day);
        // Days before the table's month or beyond its end stay in their list but leave no mark.
        // The bound also protects the terminator and the entries behind it.
        if (index >= 0 && index < kDayTableDays)
            fDayTable[index] = code;
    }
}

std::string_view Worker::DayTable() const
{
    // The view points into the worker: it must not outlive it, and its contents change with the
    // next AllDaysTable.
    return { fDayTable.data(), kDayTableDays };
}

char Worker::DayCodeAt(int32 index) const
{
    return index >= 0 && index < kDayTableDays ? fDayTable[index] : '\0';
}

TInt Worker::GetTagesStdYD(int32 index, int32 traceMode) const
{
    if (index < 0 || index >= kTableSize) {
        if (traceMode != 0)
            kit::Trace(" !YD_DTS! ");
        return kHoursOutsideTable;
    }

    const bool withoutHolidays = Prefs::getSTPrefs()->withoutHolidays;
    // The trace is left out when holidays are ignored; the returned hours do not depend on the
    // trace mode.
    if (traceMode != 0 && !withoutHolidays)
        TraceTableDay(*this, index, fDayTable[index], traceMode);
    return TableHours(index, withoutHolidays);
}

TInt Worker::GetTagesStdWD(int32 weekday) const
{
    // An invalid weekday counts as a day without hours, so callers need no check of their own.
    if (weekday < 0 || weekday >= kDaysPerWeek) {
        kit::Trace(" !WD=%d! ", weekday);
        return 0;
    }
    return week[weekday].hours;
}

TInt Worker::GetTagesStdCD(const qj_calday& day) const
{
    return GetTagesStdWD(CDayIsWDay(day));
}

TInt Worker::PlanningHours(int32 index) const
{
    return PlanningHours(index, Prefs::getSTPrefs()->withoutHolidays);
}

void Worker::PrefetchPlanning(const qj_calday& day) const
{
    // A subjob is planned backward from its end, a few days or weeks.
    const int32 end = std::clamp(TableIndex(day), 0, kTableSize - 1);
    __builtin_prefetch(&fDayTable[end]);
    // The table has one byte per day, so the 16 days before the end may lie in the preceding cache
    // line. Near the start the index is held at 0.
    __builtin_prefetch(&fDayTable[std::max(end - 16, 0)]);
}

bool Worker::HasWorkingHours() const
{
    // Reads the copied hours, so a change to `week` shows here only after SetWochenStd or
    // AllDaysTable.
    return std::ranges::any_of(fDayHours, [](TInt hours) { return hours > 0; });
}

int32 Worker::DiffDaysOverHours(const qj_calday& first, const qj_calday& second, int32 enough) const
{
    const int32 begin = TableIndex(first);
    const int32 end = TableIndex(second);
    if (end <= begin)
        return 0;

    // Days outside the table all count; those in it count when they have hours.
    const int32 low = std::max(begin, 0);
    const int32 high = std::min(end, kTableSize);
    // Starts with the days outside the table. From index -3 up to 5 there are 8 days, 5 of them
    // inside, so the count starts at 3 and the loop looks at 0 to 4. For a range wholly outside,
    // high - low is negative and taken as 0. The outside days are added at once, so the result can
    // exceed `enough`.
    int32 days = end - begin - std::max(high - low, 0);
    const bool withoutHolidays = Prefs::getSTPrefs()->withoutHolidays;
    for (int32 index = low; index < high && days < enough; ++index) {
        if (TableHours(index, withoutHolidays) > 0)
            ++days;
    }
    return days;
}

void Worker::TravelDaysForward(const qj_calday& day, TInt hours) const
{
    kit::Trace(" %d hours from this day", hours);
    qj_calday current = day;
    // Ends even for a worker without hours, because days beyond the table answer
    // kHoursOutsideTable. With 20 hours and days of 8 hours the rest is 720, 240 and then -240
    // minutes, which is traced as 0.
    for (int32 minutes = TInt2minutes(hours); minutes > 0; NextCDay(current)) {
        minutes -= TInt2minutes(GetTagesStdYD(TableIndex(current), kTraceCodes));
        kit::Trace("{Rest:%d} am %s\n", minutes2TInt(std::max(minutes, 0)), CDay2str(current).c_str());
    }
}
