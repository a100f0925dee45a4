// A worker's off-days, illness days and short-work days.

#include "model/Worker.h"

#include "base/Alerts.h"
#include "base/Post.h"
#include "base/ProjectLock.h"
#include "base/Text.h"
#include "kit/app/Message.h"
#include "kit/support/Trace.h"
#include "model/STHolidays.h"
#include "model/STOrder.h"

#include <algorithm>
#include <optional>

namespace {

using DayList = std::vector<qj_calday>;

// Lets the card window finish its own update before the timeline lays out its rows.
constexpr bigtime_t kReplanPause = 100'000;

// Compares texts, so a date written differently from what CDay2str produces is not found.
DayList::const_iterator FindDay(const DayList& days, std::string_view text)
{
    return std::ranges::find_if(days, [&](const qj_calday& day) { return CDay2str(day) == text; });
}

bool HoldsDay(const DayList& days, std::string_view text, const char* kind)
{
    if (FindDay(days, text) == days.end())
        return false;
    kit::Trace("%s :Ist schon %s\n", std::string(text).c_str(), kind);
    return true;
}

// Erases the first match; a day that is not in the list is ignored.
void RemoveDay(DayList& days, std::string_view text)
{
    if (const auto found = FindDay(days, text); found != days.end())
        days.erase(found);
}

int32 CountInThisYear(const DayList& days)
{
    return static_cast<int32>(std::ranges::count(days, Today().year, &qj_calday::year));
}

struct RangeResult {
    int32 added = 0;
    std::optional<qj_calday> stoppedAfter; // set when the rest of the range was left out
};

// Nothing when the message holds no range.
std::optional<RangeResult> AddRange(Worker& worker, const BMessage* range, bool (Worker::*addDay)(std::string_view))
{
    if (!range)
        return std::nullopt;
    // The text "nyl" stands for a missing "udayA". Without "udayB" the first day is also the last,
    // which makes a range of one day.
    const std::string firstText = range->GetString("udayA", "nyl");
    if (firstText == "nyl")
        return std::nullopt;

    qj_calday day = str2CDay(firstText);
    qj_calday last = str2CDay(range->GetString("udayB", firstText.c_str()));
    // A range entered backwards is turned round, since the loop below only walks forward.
    if (DiffDays(last, day) < 0)
        std::swap(day, last);

    RangeResult result;
    for (; DiffDays(last, day) >= 0; NextCDay(day)) {
        // Only accepted days count towards the limit, because a rejected day skips the increment.
        // With a Monday to Friday week and no other rejections, 45 days starting on a Monday reach
        // to the Friday of the ninth week.
        if (!(worker.*addDay)(CDay2str(day)) || ++result.added < Worker::kMaxRangeDays)
            continue;
        kit::Trace("NOTBREMSE geschafft\n");
        // If the day that reaches the limit is also the last of the range, nothing was left out
        // and no alert is due.
        if (DiffDays(last, day) > 0)
            result.stoppedAfter = day;
        break;
    }
    return result;
}

// Alerts and pauses let other threads change the project, so this takes no worker.
void FinishRange(const RangeResult& result, bool recheck)
{
    if (result.stoppedAfter) {
        AnyAlert(StringPrintf("At most %d days are entered at a time.\nThe days after %s were left out.",
            Worker::kMaxRangeDays, CDay2str(*result.stoppedAfter).c_str()));
    }
    // The alert above appears even without a recheck; the orders are checked only when the range
    // really added a day.
    if (result.added == 0 || !recheck)
        return;

    if (STOrder* orders = STOrder::getSTOrder())
        orders->CheckAllOrders();
    ProjectLock::Pause(kReplanPause);
    PostToApp('WBRA');
}

} // namespace

void Worker::AddUdays(const BMessage* range, bool recheck)
{
    const auto result = AddRange(*this, range, &Worker::AddUDaysCheck);
    if (!result)
        return;
    // Runs before the alerts, which may let other threads in, so that they find a table that
    // matches the lists.
    AllDaysTable();

    if (result->added > 0) {
        SortUdays();
        // Counts the days of the current year, so entries for next year do not trigger the
        // warning. It is a notice only: with a limit of 30, the 31st day stays entered. The worker
        // is not touched after this alert.
        if (const int32 taken = UDayInThisYear(); taken > maxHdy)
            AnyAlert(StringPrintf(" Achtung :\n%d Tage Urlaub fuer das Jahr %d vergeben !", taken, Today().year));
    }
    FinishRange(*result, recheck);
}

void Worker::AddIdays(const BMessage* range, bool recheck)
{
    if (const auto result = AddRange(*this, range, &Worker::AddIDaysCheck)) {
        AllDaysTable();
        FinishRange(*result, recheck);
    }
}

void Worker::AddSdays(const BMessage* range, bool recheck)
{
    if (const auto result = AddRange(*this, range, &Worker::AddSDaysCheck)) {
        AllDaysTable();
        FinishRange(*result, recheck);
    }
}

// Illness and public holidays take precedence over an off-day. Short work is not checked, so a day
// may stand in both lists; the table then shows short work, which is marked last.
bool Worker::AddUDaysCheck(std::string_view day)
{
    if (IsFreeWeekday(day) || IsUrlaub(day) || IsKrank(day) || IsPublicHoliday(day))
        return false;
    uDays.push_back(str2CDay(day));
    kit::Trace("U ADD '%s'\n", std::string(day).c_str());
    return true;
}

// Illness replaces an off-day or a short-work day, so the old entry is deleted first. A deletion
// stands even when a later check rejects the day: an off-day on a public holiday is gone although
// no illness day is added.
bool Worker::AddIDaysCheck(std::string_view day)
{
    if (IsFreeWeekday(day))
        return false;
    if (IsUrlaub(day))
        DelUday(day);
    if (IsKrank(day))
        return false;
    if (IsKurzA(day))
        DelSday(day);
    if (IsPublicHoliday(day))
        return false;
    iDays.push_back(str2CDay(day));
    return true;
}

// Short work replaces an off-day but yields to illness. As with illness, the off-day is deleted
// before the remaining checks.
bool Worker::AddSDaysCheck(std::string_view day)
{
    if (IsFreeWeekday(day))
        return false;
    if (IsUrlaub(day))
        DelUday(day);
    if (IsKrank(day) || IsKurzA(day) || IsPublicHoliday(day))
        return false;
    sDays.push_back(str2CDay(day));
    return true;
}

void Worker::DelUday(std::string_view day)
{
    RemoveDay(uDays, day);
    SortUdays();
    // The whole table is rebuilt because the removed mark may have covered a holiday or the mark
    // of another kind, which has to show again.
    AllDaysTable();
}

void Worker::DelIday(std::string_view day)
{
    RemoveDay(iDays, day);
    AllDaysTable();
}

void Worker::DelSday(std::string_view day)
{
    RemoveDay(sDays, day);
    AllDaysTable();
}

bool Worker::IsUrlaub(std::string_view day) const
{
    return HoldsDay(uDays, day, "Urlaub");
}

bool Worker::IsKrank(std::string_view day) const
{
    return HoldsDay(iDays, day, "Krank");
}

bool Worker::IsKurzA(std::string_view day) const
{
    return HoldsDay(sDays, day, "KurzArbeit");
}

int32 Worker::UDayInThisYear() const
{
    return CountInThisYear(uDays);
}

int32 Worker::IDayInThisYear() const
{
    return CountInThisYear(iDays);
}

int32 Worker::SDayInThisYear() const
{
    return CountInThisYear(sDays);
}

void Worker::SortUdays()
{
    uDays = SortedUdays();
}

std::vector<qj_calday> Worker::SortedUdays() const
{
    DayList days = uDays;
    // Sorts by date; the stable sort leaves equal days in their order of entry.
    std::ranges::stable_sort(days, {}, [](const qj_calday& day) { return CDay2long(day); });
    return days;
}

bool Worker::IsFreeWeekday(std::string_view day) const
{
    // Asks the week model, not the day table, so a day already marked as off or ill is not
    // mistaken for a free weekday, and dates beyond the table work too.
    if (GetTagesStdCD(str2CDay(day)) > 0)
        return false;
    kit::Trace("%s :Ist FreiZeit\n", std::string(day).c_str());
    return true;
}

bool Worker::IsPublicHoliday(std::string_view day) const
{
    // Asks the holiday calendar for the worker's region instead of the table, which may still be
    // waiting for its rebuild.
    if (!STHolidays::getSTHolidays()->IsHoliday(day, region))
        return false;
    kit::Trace("%s :Ist Feiertag\n", std::string(day).c_str());
    return true;
}
