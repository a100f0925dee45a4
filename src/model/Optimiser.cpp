// The optimiser's passes and their undo. Every pass takes the orders as a queue, in list order: an
// order is placed once, then keeps its workers busy until its subjobs end (their FS points), and the
// orders behind it have to wait for them.

#include "base/Post.h"
#include "base/ProgramBeep.h"
#include "kit/support/Trace.h"
#include "model/HierarchyRule.h"
#include "model/Prefetch.h"
#include "model/STOrder.h"
#include "model/STWorker.h"
#include "settings/Labels.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int32 kDaysPerWeek = 7;

// The coarse move stops this many days short, so that the walk day by day settles the rest.
constexpr int32 kCoarseMargin = 2;

// A begin day is the day before the work starts, so this lets work start on the FS point itself.
constexpr int32 kNoGap = -1;

// A century: no walk gets this far unless its order cannot be placed at all.
constexpr int32 kMaxWalkDays = 36'525;

// How far ahead a walk that reads only the orders themselves fetches them.
constexpr size_t kOrdersAhead = 8;

// Gives each order that has work to plan its turn; `place` answers whether it moved the order.
bool PlaceInTurn(const STOrder& list, const auto& place)
{
    bool anyMoved = false;
    const auto& orders = list.Orders();
    for (size_t index = 0; index < orders.size(); ++index) {
        Order::PrefetchAhead(orders, index);
        const auto& order = orders[index];
        if (!order->HasWorkToPlan())
            continue;
        anyMoved |= place(*order);
        order->StampWkoFSPoint();
    }
    return anyMoved;
}

void MoveAndReplan(Order& order, int32 days)
{
    order.MovePlanDate(days);
    order.OrgTimeBase();
}

void MoveCoarsely(Order& order)
{
    int32 freeDays = Order::kMaxMoveDays;
    while (freeDays == Order::kMaxMoveDays) {
        freeDays = order.DaysToWkoFSPoint(kCalendarDays);
        const bool barelyFree = freeDays >= 0 && freeDays < kCoarseMargin;
        MoveAndReplan(order, barelyFree ? 1 : kCoarseMargin - freeDays);
    }
}

// The days from the worker's FS point to the subjob's begin.
int32 Slack(const ProzBalken& subjob)
{
    return DiffDays(subjob.beginDay, subjob.worker->fsPoint);
}

const ProzBalken* CriticalSubjob(const Order& order)
{
    const ProzBalken* critical = nullptr;
    for (const auto& subjob : order.subjobs) {
        if (subjob->IsOpenJob() && subjob->worker && (!critical || Slack(*subjob) < Slack(*critical)))
            critical = subjob.get();
    }
    return critical;
}

bool WalkWhile(Order& order, int32 step, const auto& goOn)
{
    for (int32 days = 0; goOn(); ++days) {
        if (days == kMaxWalkDays)
            return false;
        MoveAndReplan(order, step);
    }
    return true;
}

// Walks the plan date later until the critical subjob begins after its worker's FS point. No subjob
// begins after the plan date, so while the plan date is not past the FS point the slack cannot be
// positive: those days are stepped over at once, and the walk ends on the day that one by one would.
bool WalkPastFSPoint(Order& order, const ProzBalken& critical)
{
    for (int32 days = 0; Slack(critical) <= 0;) {
        const int32 notPast = DiffDays(critical.worker->fsPoint, str2CDay(order.planDate));
        const int32 step = std::max(1, notPast + 1);
        if (days + step > kMaxWalkDays)
            return false;
        days += step;
        MoveAndReplan(order, step);
    }
    return true;
}

// Ends on the first plan date at which the critical subjob keeps the gap. Weekends make the slack
// jump, so the walk goes past that date and comes back to it from the early side.
bool MoveToEarliestDay(Order& order, int32 minimumGap, GapMode mode)
{
    const std::string oldPlanDate = order.planDate;
    MoveCoarsely(order);
    const ProzBalken& critical = *CriticalSubjob(order);
    const int32 gap = mode == kGapAlsoBeforeFirst || critical.worker->fsStamped ? minimumGap : kNoGap;

    const bool placed = WalkPastFSPoint(order, critical) && WalkWhile(order, -1, [&] { return Slack(critical) >= gap; })
        && WalkWhile(order, 1, [&] { return Slack(critical) < gap; });

    if (!placed) {
        kit::Trace("Order '%s' is not plannable: no day keeps the gap\n", order.name.c_str());
        order.planDate = oldPlanDate;
    }
    order.PruefeOrder(false);
    order.plannable = order.plannable && placed;
    return placed;
}

void ListSubjobTimes(const Order& order)
{
    for (const auto& subjob : order.subjobs) {
        if (!subjob->worker)
            continue;
        const Worker& worker = *subjob->worker;
        kit::Trace("\n%15s: ", worker.name.c_str());
        if (subjob->IsOpen()) {
            kit::Trace("fspoint[%s] latestbegin:[%s] [%d]", CDay2str(worker.fsPoint).c_str(),
                CDay2str(subjob->beginDay).c_str(), -Slack(*subjob));
        } else {
            kit::Trace("PB_CLOSED");
        }
    }
}

} // namespace

void STOrder::SavePDL()
{
    if (planDatesSaved)
        return;
    for (size_t index = 0; index < fOrders.size(); ++index) {
        PrefetchRecordAhead(fOrders, index, kOrdersAhead, 2);
        fOrders[index]->planDateBackup = str2CDay(fOrders[index]->planDate);
    }
    planDatesSaved = true;
}

void STOrder::RestorePDL()
{
    if (!planDatesSaved)
        return;
    const HierarchyRule rule;
    for (size_t index = 0; index < fOrders.size(); ++index) {
        Order::PrefetchAhead(fOrders, index);
        fOrders[index]->NewOPdl(CDay2str(fOrders[index]->planDateBackup), true);
    }
    LeaveOptimiser();
}

void STOrder::PokeThisPDL()
{
    kit::Trace(" PokeThisPDL(F5)\n");
    for (const auto& order : fOrders)
        order->NewOPdl(CDay2str(order->planDateBackup), false);
    LeaveOptimiser();
}

void STOrder::CommitPlanDates()
{
    if (!optimised)
        return;
    kit::Trace("Fix to optimized data...\n");
    planDatesSaved = false;
    SavePDL();
    PokeThisPDL();
    PostToApp('CFKS');
}

void STOrder::LeaveOptimiser()
{
    if (STWorker* workers = STWorker::getSTWorker())
        workers->fsValid = false;
    planDatesSaved = optimised = nothingMoved = false;
    PostToApp('WBRA');
    PostToApp('CFKS');
}

bool STOrder::BeginPass(bool freeWorkers)
{
    STWorker* workers = STWorker::getSTWorker();
    if (nothingMoved || !workers)
        return false;
    if (freeWorkers)
        workers->ClearAllFSPoint(false);
    SavePDL();
    optimised = true;
    return true;
}

void STOrder::OptimiertToLeftDay(GapMode mode)
{
    if (!BeginPass(!optimised)) {
        if (!nothingMoved)
            ProgramBeep();
        return;
    }

    const HierarchyRule rule;
    PlaceInTurn(*this, [&](Order& order) { return MoveToEarliestDay(order, minimumGap, mode); });
    nothingMoved = true;
    ProgramBeep();
    PostToApp('WBRA');
    PostToApp('TUPD');
    PostToApp('CFKS');
}

void STOrder::OptimiertDiffTimesR()
{
    const HierarchyRule rule;
    const int32 usualGap = std::exchange(minimumGap, kDaysPerWeek);
    OptimiertToLeftDay(kGapAlsoBeforeFirst);
    minimumGap = usualGap;
    PostToApp('CFKS');
}

void STOrder::OptimiertOneDay(int32 limit)
{
    if (!BeginPass(true)) {
        if (!nothingMoved)
            ProgramBeep();
        return;
    }

    nothingMoved = !PlaceInTurn(*this, [&](Order& order) {
        if (order.DaysToWkoFSPoint(kWorkingDays, false, limit) < limit)
            return false;
        MoveAndReplan(order, -1);
        order.moveDays = 0;
        return true;
    });
    if (nothingMoved)
        ProgramBeep();
}

void STOrder::OptimiertDiffTimesA()
{
    STWorker* workers = STWorker::getSTWorker();
    if (!workers)
        return;
    if (nothingMoved) {
        kit::Trace("all at leftsided..\n");
        return;
    }

    workers->ClearAllFSPoint(true);
    OptimiertOneDay(1);
    PostToApp('WBRA');
    PostToApp('CFKS');
}

void STOrder::OptimiertDiffTimesC()
{
    if (!BeginPass(true))
        return;

    const HierarchyRule rule;
    nothingMoved = !PlaceInTurn(*this, [](Order& order) {
        if (order.DaysToWkoFSPoint(kCalendarDays) < 1)
            return false;
        order.SetPbTimesForward();
        return true;
    });
    if (nothingMoved)
        ProgramBeep();
    PostToApp('WBRA');
    PostToApp('CFKS');
}

void STOrder::OptimiertDiffTimesD(bool notify)
{
    if (!BeginPass(true))
        return;
    kit::Trace("%s\n",
        lastSort == kSortedByDeadline       ? "SORT_ODL"
            : lastSort == kSortedByPlanDate ? "SORT_OPD"
                                            : "SORT_NOT");

    const HierarchyRule rule;
    qj_calday begin = Today();
    nothingMoved = !PlaceInTurn(*this, [&](Order& order) {
        const int32 daysEarlier = order.DaysToWkoFSPoint(kCalendarDays) - 1;
        order.moveDays = daysEarlier;
        order.SetPbTimesForward();
        order.FindLastFSPoint(begin);
        order.MoveToThisBeginDay(begin);
        order.PruefeOrder(false);
        return daysEarlier > 0;
    });

    if (notify) {
        PostToApp('WBRA');
        ProgramBeep();
    }
    PostToApp('CFKS');
}

void STOrder::ScanOrderTimes() const
{
    kit::Trace("\n\nScanOrderTimes(F6)");
    if (const Order* order = GetOrder(markedIndex); order && order->marked) {
        kit::Trace("\nORDER:[%16s] (right_marked)", order->name.c_str());
        ListSubjobTimes(*order);
        kit::Trace("\n\n");
        return;
    }

    for (const auto& order : fOrders) {
        kit::Trace("\n[%d]ORDER:[%16s]", order->marked, order->name.c_str());
        if (order->IsRunning())
            ListSubjobTimes(*order);
        else
            kit::Trace(" (%d|%s) WRONG STATUS", order->status, Tr(o_stat, order->status));
    }
    kit::Trace("\n\n");
}
