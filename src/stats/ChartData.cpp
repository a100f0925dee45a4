/*
 * Turns the worker and order lists into the two piece vectors and the totals and maxima that scale
 * the charts. Gather runs the worker pass and then the order pass; neither reads what the other
 * wrote, so either can run alone. In both passes a first loop builds the pieces and adds up the
 * hours, and a second loop, which needs the finished total, derives the maxima. IsStale later
 * compares the records behind the pieces with the lists, position by position.
 */
#include "stats/ChartData.h"

#include "base/CalDay.h"
#include "base/ColorGenerator.h"
#include "kit/interface/Font.h"
#include "kit/support/Trace.h"
#include "model/STOrder.h"
#include "model/STWorker.h"
#include "settings/Labels.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The sums of one worker: `count` and `all` take in every subjob, `open` only the open ones of
// running orders.
struct WorkerHours {
    int32 count = 0;
    TInt all = 0;
    TInt open = 0;
};

// One walk over all subjobs in place of one per worker: the totals do not depend on the order of addition.
std::unordered_map<int32, WorkerHours> HoursByWorker(const STOrder& orders)
{
    std::unordered_map<int32, WorkerHours> hours;
    for (const auto& order : orders.Orders()) {
        for (const auto& subjob : order->subjobs) {
            // The first subjob of a worker creates a zeroed entry, so a worker without subjobs has
            // none in the result.
            WorkerHours& sums = hours[subjob->workerID];
            ++sums.count;
            sums.all = Add2TInt(sums.all, subjob->hours);
            // Subjobs of 130 and 45, the second in an order that is not running, give count 2, all
            // 215 (2:15) and open 130.
            if (order->IsRunning() && subjob->status == kSubjobOpen)
                sums.open = Add2TInt(sums.open, subjob->hours);
        }
    }
    return hours;
}

// Compares addresses in order, so a reordered list is a mismatch just as a longer or shorter one
// is. Two empty lists match.
template <typename Record>
bool Matches(
    const PieceList& pieces, const std::vector<std::unique_ptr<Record>>& records, RecordRef<Record> tpiece::*field)
{
    if (pieces.size() != records.size())
        return false;
    for (size_t index = 0; index < pieces.size(); ++index) {
        if (((*pieces[index]).*field).Get() != records[index].get())
            return false;
    }
    return true;
}

} // namespace

float ShareOf(TInt hours, TInt total)
{
    // Both operands become floats first; an integer division would turn every share below the
    // whole into 0.
    return total == 0 ? 0.0f : static_cast<float>(hours) / static_cast<float>(total);
}

void ChartData::Gather(const BFont& font)
{
    GetWorkerDaten(font);
    GetJobDaten(font);
}

void ChartData::GetWorkerDaten(const BFont& font)
{
    max_wko_percent = 0;
    wnamelen = 50;
    max_udays = max_idays = 0;
    all_w_std = all_pb_std = w_max_weekstd = w_gesstd = 0;
    w_pieces.clear();

    STWorker* workers = STWorker::getSTWorker();
    STOrder* orders = STOrder::getSTOrder();
    if (!workers) {
        kit::Trace("GWD no STWorker\n");
        return;
    }
    if (!orders) {
        kit::Trace("GWD no STOrder\n");
        return;
    }

    const qj_calday today = Today();
    kit::Trace("get Tart-Statistic= %s\n", CDay2str(today).c_str());
    const std::unordered_map<int32, WorkerHours> hours = HoursByWorker(*orders);
    rgb_color color;
    getXcolor(color, 0, 0, 0, kResetColors);

    // GetWMax is the last index, not a count, so the loop includes it.
    const int32 last = workers->GetWMax();
    for (int32 index = 0; index <= last; ++index) {
        Worker* worker = workers->Workers()[index].get();
        worker->KuArStatistic(today.year, false);
        w_max_weekstd = std::max(w_max_weekstd, worker->weekHours);

        // A worker without subjobs keeps these zeros and still gets a piece, because IsStale
        // expects one piece per list entry.
        WorkerHours sums;
        if (const auto found = hours.find(worker->id); found != hours.end())
            sums = found->second;
        all_pb_std = Add2TInt(all_pb_std, sums.all);
        w_gesstd = Add2TInt(w_gesstd, sums.open);

        auto piece = std::make_unique<tpiece>(worker->name, sums.open, 0.0f, 0);
        piece->worker = worker;
        piece->count = sums.count;
        getXcolor(piece->color, index, last, kPalettePale, kNextColor);
        w_pieces.push_back(std::move(piece));
    }
    all_w_std = all_pb_std;

    for (const auto& piece : w_pieces) {
        wnamelen = std::max(wnamelen, font.StringWidth(piece->name) + 10);
        if (const Worker* worker = piece->worker.Get()) {
            max_idays = std::max(max_idays, static_cast<int32>(worker->iDays.size()));
            max_udays = std::max(max_udays, static_cast<int32>(worker->uDays.size()));
        }
        // With open hours of 100 and 300, w_gesstd is 400 and the largest share 0.75.
        max_wko_percent = std::max(max_wko_percent, ShareOf(piece->hours, w_gesstd));
    }
}

void ChartData::GetJobDaten(const BFont& font)
{
    max_job_percent = 0;
    j_gesstd = 0;
    const qj_calday today = Today();
    j_pieces.clear();
    rgb_color color;
    getXcolor(color, 0, 0, 0, kResetColors);

    STOrder* orders = STOrder::getSTOrder();
    if (!orders) {
        kit::Trace("no STOrder\n");
        return;
    }

    const int32 last = orders->GetOMax();
    for (int32 index = 0; index <= last; ++index) {
        Order* order = orders->Orders()[index].get();
        // TartPieceText looks for the same " .(" to cut the status off again, so both places must
        // change together.
        std::string name = order->name + " .(" + Tr(o_stat, order->status) + ")";
        auto piece = std::make_unique<tpiece>(std::move(name), order->allHours, 0.0f, order->status);
        getXcolor(piece->color, index, last, kPalettePale, kNextColor);
        j_gesstd = Add2TInt(j_gesstd, order->allHours);
        piece->order = order;
        piece->dl_days = DiffDays(str2CDay(order->deadline), today);
        piece->pd_days = DiffDays(str2CDay(order->planDate), today);
        piece->count = static_cast<int32>(order->subjobs.size());
        j_pieces.push_back(std::move(piece));
    }

    jnamelen = 10;
    // Starting at 0 keeps mint <= 0 <= maxt. Deadlines in -3, 4 and 10 days give -3 and 10; 4 and
    // 10 alone leave mint at 0.
    mint = maxt = 0;
    for (const auto& piece : j_pieces) {
        mint = std::min(mint, piece->dl_days);
        maxt = std::max(maxt, piece->dl_days);
        jnamelen = std::max(jnamelen, font.StringWidth(piece->name) + 16);
        max_job_percent = std::max(max_job_percent, ShareOf(piece->hours, j_gesstd));
    }
}

bool ChartData::IsStale() const
{
    const STWorker* workers = STWorker::getSTWorker();
    const STOrder* orders = STOrder::getSTOrder();
    static const std::vector<std::unique_ptr<Worker>> kNoWorkers;
    static const std::vector<std::unique_ptr<Order>> kNoOrders;
    // Without an order list GetWorkerDaten makes no worker pieces either, so the workers then
    // count as an empty list too.
    const auto& workerRecords = workers && orders ? workers->Workers() : kNoWorkers;
    const auto& orderRecords = orders ? orders->Orders() : kNoOrders;
    return !Matches(w_pieces, workerRecords, &tpiece::worker) || !Matches(j_pieces, orderRecords, &tpiece::order);
}
