/*
 * Has the order list check its orders against the worker, then posts notices that let the calendar
 * refresh the affected rows. Orders are collected only after that check, so the notices reflect
 * its result. 'TUPD' goes out in every display mode once the worker is found; DaStMode then picks
 * one of three endings: a single 'WBRA', one notice per order, or one per worker.
 */
#include "model/WorkerReplan.h"

#include "base/Post.h"
#include "model/STOrder.h"
#include "model/STWorker.h"
#include "settings/Settings.h"

#include <algorithm>
#include <vector>

namespace {

// Info fields carry no work, so a worker ID on one does not count as a job.
bool HasJobOf(const Order& order, int32 workerID)
{
    return std::ranges::any_of(
        order.subjobs, [&](const auto& subjob) { return !subjob->infoField && subjob->workerID == workerID; });
}

void AnnounceOrderRow(const Order& order)
{
    BMessage notice('WBRO');
    notice.AddString("_From_", "Worker");
    notice.AddString("informer", "newWeek");
    notice.AddInt32("u_order", order.id);
    PostToApp(notice);
}

void AnnounceWorkerRow(const STWorker& workers, int32 workerID)
{
    BMessage notice('WBRO');
    notice.AddString("_From_", "Worker");
    notice.AddString("informer", "newWeek");
    notice.AddInt32("xworker", workers.FindWorkerNrOverID(workerID));
    // The rows of a single order are found by ID.
    notice.AddInt32("pbID", workerID);
    PostToApp(notice);
}

} // namespace

void ReplanOrdersOfWorker(int32 workerIndex)
{
    const STWorker* workers = STWorker::getSTWorker();
    const Worker* worker = workers ? workers->GetWorker(workerIndex) : nullptr;
    if (!worker)
        return;

    // Borrowed pointers into the order list: they hold only while that list is left unchanged, so
    // they must not outlive this call.
    std::vector<const Order*> replanned;
    if (STOrder* orders = STOrder::getSTOrder()) {
        orders->CheckOrdersWithWorker(workerIndex);
        for (const auto& order : orders->Orders()) {
            if (HasJobOf(*order, worker->id))
                replanned.push_back(order.get());
        }
    }
    PostToApp('TUPD');

    // The rows of a single order would take a notice about another worker for a row to add.
    if (DaStMode == DSM_AP1) {
        PostToApp('WBRA');
        return;
    }
    if (DaStMode == DSM_ORBA) {
        for (const Order* order : replanned)
            AnnounceOrderRow(*order);
        return;
    }
    // Starting with the worker's own ID guarantees its row a notice even when no order was
    // collected. The count test keeps IDs unique: for worker 7 and an order with subjobs of 7, 3
    // and 3, the rows become 7, 3.
    std::vector<int32> rows { worker->id };
    for (const Order* order : replanned) {
        for (const auto& subjob : order->subjobs) {
            if (!subjob->infoField && std::ranges::count(rows, subjob->workerID) == 0)
                rows.push_back(subjob->workerID);
        }
    }
    for (int32 id : rows)
        AnnounceWorkerRow(*workers, id);
}
