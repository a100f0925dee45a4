/*
 * Walks the orders and their subjobs once and files each subjob under its worker's id, so that
 * Of() needs just one lookup per row.
 */
#include "timeline/WorkerJobs.h"

#include "model/STOrder.h"
#include "model/Worker.h"

WorkerJobs::WorkerJobs()
{
    const STOrder* orders = STOrder::getSTOrder();
    if (!orders)
        return;
    for (const auto& order : orders->Orders()) {
        int32 index = 0;
        for (const auto& subjob : order->subjobs) {
            // An info field points at the first worker, whose row shows it.
            if (const Worker* worker = subjob->worker.Get())
                fJobs[worker->id].push_back({ order.get(), index, subjob.get() });
            // Subjobs without a worker count too, so the index stays the place in order->subjobs.
            index++;
        }
    }
}

std::span<const Job> WorkerJobs::Of(int32 workerID) const
{
    const auto found = fJobs.find(workerID);
    return found == fJobs.end() ? std::span<const Job>() : found->second;
}
