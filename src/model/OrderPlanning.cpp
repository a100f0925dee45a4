// Turns an order's subjobs into planned days. An order is planned backward: its last subjobs end on
// the plan date, and each earlier level ends where the work after it begins.

#include "model/Order.h"

#include "base/Post.h"
#include "kit/support/Trace.h"
#include "model/HierarchyRule.h"
#include "model/Prefetch.h"
#include "model/STWorker.h"

#include <algorithm>

namespace {

// Unlike the subjob's own `worker`, this knows no stand-in for info fields and unknown IDs.
Worker* WorkerOfOpenJob(const ProzBalken& subjob)
{
    const STWorker* workers = STWorker::getSTWorker();
    return workers && subjob.IsOpenJob() ? workers->GetWorkerWithID(subjob.workerID) : nullptr;
}

} // namespace

// Brings everything derived from the subjobs up to date: order, status, sums, levels and planned
// days. The steps build on one another, since the levels are read from the sorted list and the
// days need the levels.
void Order::PruefeOrder(bool notify)
{
    // An order is late when its plan date falls after the deadline. A deadline on the 10th and a
    // plan date on the 12th differ by -2, which is late; the same day is not.
    late = DiffDays(str2CDay(deadline), str2CDay(planDate)) < 0;
    // An order without subjobs is a preview and has nothing to plan. It returns before the
    // notification, so nothing is sent for it even when notify is set.
    if (subjobs.empty()) {
        status = kOrderPreview;
        allHours = openHours = 0;
        plannable = true;
        return;
    }

    const HierarchyRule rule;
    SortSubjobs();
    rule.Apply(*this);
    UpdateStatus();
    SumHours();
    OrgTimeBase();

    if (notify) {
        SendToCal();
        PostToApp('OSAM');
    }
}

// Called with the index of the order being worked on, it asks for the data of later ones in
// stages. Each stage follows pointers that an earlier stage has requested. At index 10 it fetches
// the record of order 18, the subjob list of 16, the subjobs of 14, the workers of 12 and the days
// of 11.
void Order::PrefetchAhead(const std::vector<std::unique_ptr<Order>>& orders, size_t index)
{
    constexpr size_t kOrderAhead = 8;
    constexpr size_t kSubjobListAhead = 6;
    constexpr size_t kSubjobsAhead = 4;
    constexpr size_t kWorkersAhead = 2;
    constexpr size_t kDaysAhead = 1;
    // Near the end of the list the longer distances drop out first, so no order past the end is
    // touched.
    const auto ahead = [&](size_t distance) { return index + distance < orders.size(); };

    PrefetchRecordAhead(orders, index, kOrderAhead, 3);
    if (ahead(kSubjobListAhead))
        PrefetchLines(orders[index + kSubjobListAhead]->subjobs.data(), 1);
    if (ahead(kSubjobsAhead)) {
        for (const auto& subjob : orders[index + kSubjobsAhead]->subjobs)
            PrefetchLines(&subjob->refID, 2);
    }

    // The worker of the subjob's row is the one it refers to unless the list has changed since the
    // order was last checked; then the fetch is in vain, but still harmless.
    const STWorker* workers = STWorker::getSTWorker();
    if (!workers)
        return;
    const auto rowWorker = [&](const ProzBalken& subjob) -> const Worker* {
        const auto& rows = workers->Workers();
        // The row may be stale, so it is checked against the current list before it is used as an
        // index.
        return subjob.workerIndex >= 0 && subjob.workerIndex < std::ssize(rows) ? rows[subjob.workerIndex].get()
                                                                                : nullptr;
    };
    if (ahead(kWorkersAhead)) {
        for (const auto& subjob : orders[index + kWorkersAhead]->subjobs) {
            if (const Worker* worker = rowWorker(*subjob))
                PrefetchLines(worker, 2);
        }
    }
    if (ahead(kDaysAhead)) {
        for (const auto& subjob : orders[index + kDaysAhead]->subjobs) {
            if (const Worker* worker = rowWorker(*subjob)) {
                worker->PrefetchLife();
                worker->PrefetchPlanning(subjob->endDay);
            }
        }
    }
}

void Order::SortSubjobs()
{
    const auto leftEdge = [](const auto& subjob) { return subjob->storedFrame.left; };
    // The sort is stable, so subjobs with the same left edge keep their places and do not swap
    // numbers from one check to the next. A list already in order is not sorted again.
    if (!std::ranges::is_sorted(subjobs, {}, leftEdge))
        std::ranges::stable_sort(subjobs, {}, leftEdge);

    int32 index = 0;
    for (const auto& subjob : subjobs) {
        subjob->prio = index++;
        // FindWorker comes first in the condition so that it runs for info fields as well; they
        // are merely spared the message.
        if (!subjob->FindWorker() && !subjob->infoField)
            kit::Trace(" PB-CHECK Worker not found [%d] oI:%d\n", subjob->workerID, id);
    }
}

void Order::UpdateStatus()
{
    // An order that is not running keeps its status whatever its subjobs say.
    if (!IsRunning())
        return;

    const size_t ready = std::ranges::count(subjobs, kSubjobReady, &ProzBalken::status);
    // An info field counts as unfinished here, so an order that holds one is not closed by this
    // check. Of three ordinary subjobs, none ready gives active, two ready gives progress and
    // three ready gives closed.
    const bool finished = std::ranges::all_of(
        subjobs, [](const auto& subjob) { return subjob->status == kSubjobReady && !subjob->infoField; });
    if (finished)
        status = kOrderClosed;
    else
        status = ready > 0 ? kOrderProgress : kOrderActive;
}

void Order::SumHours()
{
    // Both sums start from zero, so the check can be repeated. Info fields count in neither, and
    // finished subjobs count only in the total.
    allHours = openHours = 0;
    for (const auto& subjob : subjobs) {
        if (subjob->infoField)
            continue;
        allHours = Add2TInt(allHours, subjob->hours);
        if (subjob->IsOpen())
            openHours = Add2TInt(openHours, subjob->hours);
    }
}

// Numbers the levels from the end of the order, with 0 for the work done last. The list must not
// be empty and must be sorted by left edge.
void Order::AssignLevels()
{
    int32 level = 0;
    float levelEdge = subjobs.back()->storedFrame.right;
    for (auto place = subjobs.rbegin(); place != subjobs.rend(); ++place) {
        const auto& subjob = *place;
        // A new level starts when a bar ends left of every bar seen so far. With right edges 40,
        // 80, 100 and 90 in list order, the walk starts at 90 with level 0; 100 stays on 0, 80
        // opens level 1 and 40 opens level 2.
        if (subjob->storedFrame.right < levelEdge) {
            levelEdge = subjob->storedFrame.right;
            ++level;
        }
        subjob->level = level;
    }
}

void Order::OrgTimeBase()
{
    if (subjobs.empty()) {
        kit::Trace("OrgTimeBase: '%s' has no subjobs\n", name.c_str());
        return;
    }
    AssignLevels();

    // The reference is the open job planned last; finished work and notes push nothing before them.
    ProzBalken* reference = subjobs.back().get();
    // The planning call stands before the test so that the days are worked out for finished work
    // and notes too. Those cannot make the order unplannable.
    bool complete = reference->ListUsedDaysTable(0, str2CDay(planDate)) || !reference->IsOpenJob();
    qj_calday earliestBegin = reference->beginDay;

    for (auto place = subjobs.rbegin() + 1; place != subjobs.rend(); ++place) {
        const auto& subjob = *place;
        // Holds the earliest begin among the references so far. The next level must end before all
        // the work after it, not just before the reference passed last.
        if (DiffDays(reference->beginDay, earliestBegin) < 0)
            earliestBegin = reference->beginDay;

        // Subjobs of one level run side by side and share the end day of the reference. A subjob
        // of an earlier level ends at the earliest begin found so far, including its time of day.
        const bool planned = subjob->level == reference->level
            ? subjob->ListUsedDaysTable(subjob->level == 0 ? 0 : reference->beginDay.hhmm, reference->endDay)
            : subjob->ListUsedDaysTable(earliestBegin.hhmm, earliestBegin);

        if (subjob->IsOpenJob()) {
            reference = subjob.get();
            complete = complete && planned;
        }
    }

    // Reported only when the order changes from plannable to not plannable, so repeated checks do
    // not repeat the message.
    if (plannable && !complete)
        kit::Trace("Order '%s' is not plannable: a worker's hours never add up to a subjob's\n", name.c_str());
    plannable = complete;
}

// Shifts the open work by moveDays, lays it out forward to find a new plan date, then plans
// backward from that date through PruefeOrder.
void Order::SetPbTimesForward()
{
    if (subjobs.empty())
        return;

    const auto firstOpen = std::ranges::find_if(subjobs, &ProzBalken::IsOpen);
    qj_calday begin = firstOpen != subjobs.end() ? (*firstOpen)->beginDay : Today();
    // A positive moveDays moves the work earlier. A begin on the 10th becomes the 7th with 3 and
    // the 12th with -2.
    CDayAddDays(begin, -moveDays);
    LayOutForward(begin, false);
    PruefeOrder(false);
}

void Order::MoveToThisBeginDay(const qj_calday& day)
{
    if (!subjobs.empty())
        LayOutForward(day, true);
}

// Plans the open subjobs one after another from the given day. The list must not be empty, and the
// levels must already be assigned.
void Order::LayOutForward(const qj_calday& firstBegin, bool keepRests)
{
    qj_calday begin = firstBegin;
    const ProzBalken* previous = nullptr;
    for (const auto& subjob : subjobs) {
        if (!subjob->IsOpen())
            continue;
        // Levels fall towards the end of the order. For levels 1, 1 and 0 the second subjob begins
        // with the first, and the third begins where the second ends.
        if (previous && subjob->level <= previous->level)
            begin = subjob->level == previous->level ? previous->beginDay : previous->endDay;
        subjob->CalcDaysForward(keepRests ? begin.hhmm : 0, begin);
        previous = subjob.get();
    }

    // With no open subjob left, the end day of the first subjob stands in for the plan date.
    NewOPdl(CDay2str((previous ? previous : subjobs.front().get())->endDay), false);
    // The shift is used up, so laying the order out again does not move it twice.
    moveDays = 0;
}

bool Order::HasWorkToPlan() const
{
    return IsRunning() && plannable
        && std::ranges::any_of(subjobs, [](const auto& subjob) { return WorkerOfOpenJob(*subjob) != nullptr; });
}

void Order::StampWkoFSPoint() const
{
    if (!IsRunning())
        return;

    for (const auto& subjob : subjobs) {
        Worker* worker = WorkerOfOpenJob(*subjob);
        if (!worker)
            continue;
        worker->fsStamped = true;
        // The stamp is the last day taken, and DaysToWkoFSPoint counts from the day after it. A
        // worker with multiuse is stamped with yesterday and so is free from today. When a worker
        // has several open jobs here, the last one in the list sets the stamp.
        worker->fsPoint = worker->multiuse ? Today() : subjob->endDay;
        if (worker->multiuse)
            PrevCDay(worker->fsPoint);
    }
}

int32 Order::DaysToWkoFSPoint(DayCount count, bool trace, int32 enough)
{
    // Cleared before the checks, so an order that is refused keeps no shift from an earlier call.
    moveDays = 0;
    if (!IsRunning()) {
        kit::Trace(" WRONG STATUS \n");
        return 0;
    }
    if (!STWorker::getSTWorker())
        return 0;

    // An order without an open job for a known worker returns this upper limit, not 0.
    moveDays = kMaxMoveDays;
    for (const auto& subjob : subjobs) {
        const Worker* worker = WorkerOfOpenJob(*subjob);
        if (!worker)
            continue;

        qj_calday firstFree = worker->fsPoint;
        NextCDay(firstFree);
        // With calendar days, a subjob beginning on the 12th and a worker free from the 9th are 3
        // days apart. The limit `enough` matters only when hours are counted.
        const int32 distance = count == kCalendarDays ? DiffDays(subjob->beginDay, firstFree)
                                                      : worker->DiffDaysOverHours(firstFree, subjob->beginDay, enough);
        moveDays = distance < 0 ? distance : std::min(moveDays, distance);
        if (trace)
            kit::Trace(" %s: %d days, order: %d\n", worker->name.c_str(), distance, moveDays);
    }
    return moveDays;
}

void Order::FindLastFSPoint(qj_calday& day)
{
    if (!IsRunning()) {
        kit::Trace(" WRONG STATUS \n");
        return;
    }
    if (!STWorker::getSTWorker())
        return;

    // The shift is set to its upper limit here as a side effect, even if no open subjob is found.
    moveDays = kMaxMoveDays;
    const ProzBalken* earliest = nullptr;
    for (const auto& subjob : subjobs) {
        // When two open subjobs begin on the same day, the later one in the list is taken. Without
        // an open subjob the caller's day stays unchanged.
        if (subjob->IsOpen() && (!earliest || DiffDays(subjob->beginDay, earliest->beginDay) <= 0))
            earliest = subjob.get();
    }
    if (earliest)
        day = earliest->beginDay;
}
