/*
 * Ties a subjob to its worker and works out which days its hours cover. FindWorker sets the worker
 * whose hours both layouts read, so after a change of workerID it has to run before the next
 * planning. ListUsedDaysTable counts backward from an end day and CalcDaysForward forward from a
 * begin day; both leave their result in beginDay and endDay. The RefID counter and the count of
 * live subjobs are shared by all instances.
 */
#include "model/ProzBalken.h"

#include "base/Icons.h"
#include "base/Post.h"
#include "base/Text.h"
#include "kit/app/Message.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/support/Trace.h"
#include "model/STWorker.h"
#include "settings/Prefs.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr size_t kMaxTextCharacters = 80;
constexpr int32 kRefIDStep = 3;

// Stored RefIDs beyond this do not move the counter, which would otherwise overflow.
constexpr int32 kMaxCountedRefID = 1 << 30;

// No subjob is laid out over more than ten years.
constexpr int32 kMaxSubjobDays = 3660;

int32 NextRefID()
{
    int32& last = ProzBalken::pb_RefID;
    // Zero means that no ID has been given or restored yet; only then is a random start drawn.
    last = last == 0 ? static_cast<int32>(random() / 1000) : last + kRefIDStep;
    return last;
}

qj_calday DayAt(qj_calday day, int32 offset, int32 restMinutes)
{
    CDayAddDays(day, offset);
    day.hhmm = minutes2TInt(restMinutes);
    return day;
}

} // namespace

std::string CutRecordText(std::string_view text)
{
    return FirstCharacters(text, kMaxTextCharacters);
}

ProzBalken::ProzBalken(BRect frame, int32 workerID, uint8 status, TInt hours, int32 prio, const char* text)
    : BView(frame, "added", B_FOLLOW_NONE, B_WILL_DRAW)
    , refID(NextRefID())
    , workerID(workerID)
    , infoField(workerID == kInfoFieldID)
    , status(status)
    , hours(hours)
    , prio(prio)
    , storedFrame(frame)
    , beginDay(Today())
    , endDay(beginDay)
    , text(text ? text : "-")
{
    ++pbCount;
    // FindWorker has already put the first row's worker in place; the ID must follow, or the
    // subjob would go on naming a worker that does not exist. An info field keeps its special ID.
    if (!FindWorker() && worker && !infoField) {
        kit::Trace("ProzBalken: no worker has the ID %d, taking %d\n", workerID, worker->id);
        this->workerID = worker->id;
    }
}

ProzBalken::~ProzBalken()
{
    --pbCount;
    RemoveSelf();
    SendUpdateMessage(1);
}

void ProzBalken::SetTextInf(std::string_view newText)
{
    text = CutRecordText(newText);
}

char ProzBalken::LevelLetter() const
{
    // Level 0 gives 'A' and level 1 gives 'B'; from level 61 on the letter stays at '~', the last
    // printable ASCII character.
    return level < 0 ? '-' : static_cast<char>(std::min<int32>('A' + level, '~'));
}

void ProzBalken::RestoreRefID(int32 storedID)
{
    // The subjob takes over even an ID beyond the limit; only the shared counter ignores it. The
    // counter never goes down.
    refID = storedID;
    if (storedID <= kMaxCountedRefID)
        pb_RefID = std::max(pb_RefID, storedID);
}

bool ProzBalken::FindWorker()
{
    const STWorker* workers = STWorker::getSTWorker();
    const int32 row = workers && !infoField ? workers->RowOfID(workerID) : -1;
    workerIndex = std::max(row, 0);

    // Every check of an order comes here for each subjob. Taking the same worker again would only
    // count its references up and down.
    Worker* found = workers ? workers->GetWorker(workerIndex) : nullptr;
    if (worker.Get() != found)
        worker = found;
    return row >= 0;
}

bool ProzBalken::ListUsedDaysTable(TInt rest, const qj_calday& end)
{
    // `end` may be this subjob's own end day or begin day. Unless the hours are found, the subjob
    // covers just that day.
    endDay = end;
    endDay.hhmm = rest;
    const auto justThatDay = [&](bool planned) {
        beginDay = DayAt(endDay, -1, 0);
        return planned;
    };

    const Worker* capacity = worker.Get();
    if (!capacity)
        return justThatDay(hours <= 0);

    const bool withoutHolidays = Prefs::getSTPrefs()->withoutHolidays;
    const int32 endIndex = capacity->TableIndex(endDay);
    int32 restMinutes = TInt2minutes(rest);
    // A rest that equals the day's hours becomes 0, which stands for the whole day: 8:00 of an
    // 8:00 day turns into 0:00.
    if (const int32 available = TInt2minutes(capacity->TableHours(endIndex, withoutHolidays)); restMinutes >= available)
        restMinutes -= available;
    endDay.hhmm = minutes2TInt(restMinutes);

    if (hours <= 0)
        return justThatDay(true);
    if (!capacity->HasWorkingHours())
        return justThatDay(false);

    int32 needed = TInt2minutes(hours);
    for (int32 back = 0; back < kMaxSubjobDays; ++back) {
        const int32 available = TInt2minutes(capacity->PlanningHours(endIndex - back, withoutHolidays));
        // Only the end day can be used in part; the days before it count in full.
        needed -= back == 0 && restMinutes > 0 && available > 0 ? restMinutes : available;
        if (needed <= 0) {
            // 20 hours on 8-hour days with rest 0 leave 12, 4 and then -4 hours, so beginDay is
            // two days before the end with 4:00 left. 16 hours come out even after two days, so
            // beginDay is again two days back, but with 0:00.
            beginDay = DayAt(endDay, needed == 0 ? -back - 1 : -back, -needed);
            return true;
        }
    }
    return justThatDay(false);
}

void ProzBalken::CalcDaysForward(TInt rest, const qj_calday& begin)
{
    beginDay = begin;
    // The rest is only stored here; the count below takes whole days from the begin day on.
    beginDay.hhmm = rest;
    endDay = DayAt(beginDay, 0, 0);

    const Worker* capacity = worker.Get();
    if (!capacity)
        return;

    const int32 beginIndex = capacity->TableIndex(beginDay);
    int32 days = 0;
    // Days without hours yield 0 but still advance the count, so weekends lengthen the span.
    const auto takeNextDay = [&] { return TInt2minutes(capacity->GetTagesStdYD(beginIndex + days++)); };

    int32 needed = TInt2minutes(hours);
    while (needed > 0 && days < kMaxSubjobDays)
        needed -= takeNextDay();

    // A broken day is rounded up by the next working day. The table's end stops the search for it,
    // because every day beyond has hours.
    int32 restMinutes = 0;
    // 20 hours on 8-hour days use up three days with 4 hours to spare. The next working day is
    // then taken as the end, at begin + 4 if no day off intervenes, with 8 - 4 = 4:00 left.
    if (needed < 0) {
        int32 available = 0;
        while (available == 0)
            available = takeNextDay();
        restMinutes = std::max(needed + available, 0);
    }
    endDay = DayAt(beginDay, days, restMinutes);
}

void ProzBalken::SendUpdateMessage(int32 /* mode */) const
{
    const STWorker* workers = STWorker::getSTWorker();
    BMessage notice('WBRO');
    notice.AddString("_From_", "ProzBalken");
    notice.AddString("informer", "UpdateMess");
    // The row is looked up by ID at this moment; without a worker list kIndexNotFound goes out
    // instead.
    notice.AddInt32("xworker", workers ? workers->FindWorkerNrOverID(workerID) : kIndexNotFound);
    notice.AddInt32("pbID", workerID);
    notice.AddInt32("pb_std", hours);
    notice.AddString("informer", "uk ProzBalken");
    PostToApp(notice);
}

BPopUpMenu* ProzBalken::ContextMenu()
{
    if (!fContextMenu)
        fContextMenu = std::make_unique<BPopUpMenu>("pbcontext");
    return fContextMenu.get();
}

const BBitmap* ProzBalken::pb_norm()
{
    return SharedIcon(Icon::SubjobBar);
}

void ProzBalken::PrintToStream() const
{
    kit::Trace("  subjob %d: worker %d, status %d, %s hours, prio %d, '%s'\n", refID, workerID, status,
        TInt2str(hours).c_str(), prio, text.c_str());
}

void ProzBalken::PrintBaseToStream() const
{
    // The letter is printed four times, so a subjob of level 1 shows as [BBBB].
    kit::Trace("  [%s] %s\n", std::string(4, LevelLetter()).c_str(), text.c_str());
}

void ProzBalken::PrintAllPBTimes() const
{
    kit::Trace("  %s: %s %s - %s %s\n", worker ? worker->name.c_str() : "-", CDay2str(beginDay).c_str(),
        TInt2str(beginDay.hhmm).c_str(), CDay2str(endDay).c_str(), TInt2str(endDay.hhmm).c_str());
}
