/*
 * Creates workers and changes their basic data: name, alias, cost centre, region, week hours and
 * wage. A setter stores its value first, then refreshes what is derived from it, such as the day
 * table, the flag or the People node, and posts messages so that windows redraw. The orders and
 * the worker list are reached through singletons that may be null, so calls on them are guarded.
 * The short-work statistics at the end follow the week model and the list of short-work days, not
 * the day table.
 */
#include "model/Worker.h"

#include "base/Edition.h"
#include "base/FourCharCode.h"
#include "base/Post.h"
#include "base/RegionFiles.h"
#include "base/Text.h"
#include "kit/app/Message.h"
#include "kit/desktop/SystemLocale.h"
#include "kit/interface/Bitmap.h"
#include "kit/support/Trace.h"
#include "model/PeopleFolder.h"
#include "model/STHolidays.h"
#include "model/STOrder.h"
#include "model/STWorker.h"
#include "settings/Labels.h"
#include "settings/Settings.h"

#include <algorithm>

namespace {

constexpr int32 kMonths = 12;
constexpr int32 kWeeksPerSalary = 4;

// Index 0 has to be zero on entry, since the sum is added to it. The array is passed by value, so
// the caller's own copy keeps its months without the total.
std::array<TInt, kMonths + 1> WithYearTotal(std::array<TInt, kMonths + 1> months)
{
    for (int32 month = 1; month <= kMonths; ++month)
        months[0] = Add2TInt(months[0], months[month]);
    return months;
}

// The days of a new worker's week are named in the user's language.
std::array<std::string, 7> WeekdayNames()
{
    std::array<std::string, 7> names;
    for (int32 weekday = 0; weekday < std::ssize(names); ++weekday)
        names[weekday] = Tr(wdaysn, weekday);
    return names;
}

// Holidays count as no hours; off-days and illness days are not subtracted, because GetTagesStdCD
// knows the week model alone.
std::array<TInt, kMonths + 1> DefaultHoursByMonth(const Worker& worker, int32 year)
{
    qj_calday day { .year = year };
    std::vector<bool> isHoliday(TagePerJahr(year));
    for (int32 offset : STHolidays::getSTHolidays()->HolidayOffsets(worker.region, day, TagePerJahr(year)))
        isHoliday[offset] = true;

    std::array<TInt, kMonths + 1> months {};
    for (bool holiday : isHoliday) {
        if (!holiday)
            months[day.month] = Add2TInt(months[day.month], worker.GetTagesStdCD(day));
        // The date advances on holidays too, or it would fall out of step with the entries of
        // isHoliday.
        NextCDay(day);
    }
    return WithYearTotal(months);
}

std::array<TInt, kMonths + 1> ShortWorkHoursByMonth(const Worker& worker, int32 year)
{
    std::array<TInt, kMonths + 1> months {};
    for (const qj_calday& day : worker.sDays) {
        // The month check keeps a malformed date from indexing outside the array or adding to the
        // year total in index 0.
        if (day.year == year && day.month >= 1 && day.month <= kMonths)
            months[day.month] = Add2TInt(months[day.month], worker.GetTagesStdCD(day));
    }
    return WithYearTotal(months);
}

void TraceShortWork(const Worker& worker)
{
    kit::Trace("\n\t{%d} ID:%d [%s] ", worker.nr, worker.id, worker.name.c_str());
    kit::Trace("\n monatliche Default-Std:\n");
    for (TInt hours : worker.monthHours)
        kit::Trace("%s ", TInt2str(hours).c_str());
    kit::Trace("\n monatliche Kurzarbeit-Std:\n");
    for (TInt hours : worker.monthSwdHours)
        kit::Trace("%s ", TInt2str(hours).c_str());
    kit::Trace("\n in Prozent: \n");
    for (float percent : worker.monthSwdPercent)
        kit::Trace("%7.2f ", percent);
    kit::Trace("\n");
}

} // namespace

// Members are initialised in the order of their declaration, so `week` has to stay declared before
// weekHours, and nr before id and the names. The number in the names is one above nr: the worker
// with nr 1 is called new_002.
Worker::Worker()
    : nr(++Nr)
    , id(nr)
    , fTableStart(Today())
    , fsPoint(fTableStart)
    , week(NewWkoWeek(WeekdayNames()))
    , weekHours(SumAktWkoWeek(week))
    , name(StringPrintf("new_%03d", nr + 1))
    , alias(StringPrintf("name_%03d", nr + 1))
    , currency(cdWorker)
{
    TakeDayHours();
    // Without a language code the region keeps the default from its declaration.
    if (const std::string code = IsHarveztone() ? kit::SystemLanguageCode() : ""; !code.empty())
        region = txt2int(code);
}

Worker::~Worker() = default;

// An unchanged name returns early, so no window is told to redraw for nothing.
void Worker::NewWName(const std::string& text)
{
    if (text == name)
        return;
    name = text;
    PostToApp('TUPD');

    const STWorker* workers = STWorker::getSTWorker();
    BMessage notice('WBRO');
    notice.AddString("_From_", "Worker");
    notice.AddString("informer", "newName");
    notice.AddInt32("xworker", workers ? workers->FindWorkerNrOverID(id) : kIndexNotFound);
    PostToApp(notice);
    // The order window's bars name their workers.
    PostToApp('OSAM');
}

void Worker::NewWAlia(const std::string& text)
{
    const bool changed = text != alias;
    alias = text;
    // The lookup reads the alias member, so this has to follow the assignment. It runs even for an
    // unchanged alias, which picks up a change in the People folder.
    hasPeople = CheckLocalPeople();
    if (changed)
        PostToApp('OSAM');
}

void Worker::NewWKstl(const std::string& text, bool rebuildCostCenters)
{
    kostNr = text;
    if (!rebuildCostCenters)
        return;
    if (STWorker* workers = STWorker::getSTWorker())
        workers->CostCenterList(kCostCentersRebuild);
}

void Worker::NewRegion(uint32 code, bool recheck)
{
    region = code;
    // The public holidays in the table depend on the region, so the table is rebuilt after the
    // code is stored.
    AllDaysTable();
    if (region == kNoRegion)
        flagIcon.reset();
    else
        AskForMicn();
    homeRegion = STHolidays::getSTHolidays()->IsDefaultRegion(region);

    if (!recheck)
        return;
    if (STOrder* orders = STOrder::getSTOrder())
        orders->CheckAllOrders();
    PostToApp('WBRA');
}

void Worker::AskForMicn()
{
    flagIcon = FindRegionFlag(long2asc(static_cast<int32>(region)));
}

void Worker::SetWochenStd()
{
    // The day codes stay as they are here: a weekday that gained its first hours is still marked
    // free until AllDaysTable runs.
    weekHours = SumAktWkoWeek(week);
    TakeDayHours();
    PostToApp('TUPD');
}

bool Worker::CheckLocalPeople()
{
    return CheckLocalPeople(PeopleFolder());
}

bool Worker::CheckLocalPeople(const PeopleFolder& people)
{
    // Unset first, so that a failed lookup does not leave the node on the previous file. Storing
    // the result in hasPeople is left to the caller.
    peopleNode.Unset();
    peoplePath = people.Find(name, alias);
    return !peoplePath.empty() && peopleNode.SetTo(peoplePath.c_str()) == B_OK;
}

bool Worker::HasOpenJobs() const
{
    if (const STOrder* orders = STOrder::getSTOrder()) {
        for (const auto& order : orders->Orders()) {
            if (std::ranges::any_of(order->subjobs, [&](const auto& job) { return job->workerID == id; }))
                return true;
        }
    }
    kit::Trace(" NO open jobs \n");
    return false;
}

float Worker::GetLohnGehalt(bool asMonthly) const
{
    if (asMonthly == monthly)
        return wage;

    // Minutes per week divided by 15 give the hours of four weeks: 38.5 hours are 2310 minutes,
    // hence 154 hours a month, and a wage of 20 becomes 3080. The integer division drops a rest
    // below 15 minutes.
    const int32 wholeHours = TInt2minutes(weekHours) / (60 / kWeeksPerSalary);
    if (asMonthly)
        return wage * wholeHours;
    return wholeHours > 0 ? wage / wholeHours : 0;
}

void Worker::KuArStatistic(int32 year, bool verbose)
{
    monthHours = DefaultHoursByMonth(*this, year);
    monthSwdHours = ShortWorkHoursByMonth(*this, year);
    // Starts at 0 so that the year gets its percentage from the totals, not from an average of the
    // months.
    for (int32 month = 0; month <= kMonths; ++month)
        monthSwdPercent[month] = AskTIntPercent(monthHours[month], monthSwdHours[month]);

    kuArText.clear();
    for (int32 month = 1; month <= kMonths; ++month)
        kuArText += StringPrintf("%s=%5.2f|", TInt2str(monthSwdHours[month]).c_str(), monthSwdPercent[month]);

    if (verbose)
        TraceShortWork(*this);
}
