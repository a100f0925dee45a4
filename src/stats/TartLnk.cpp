/*
 * Turns a click on a chart area into messages to the application: 'WUIx' for a worker, 'OUIx' for
 * an order, and the area's own code last. The subjob and the piece are looked at one after the
 * other, so one click may post several selections. References that answer null at the time of the
 * click are passed over.
 */
#include "stats/TartLnk.h"

#include "base/FourCharCode.h"
#include "base/Post.h"
#include "base/Text.h"
#include "kit/support/Trace.h"
#include "model/STOrder.h"
#include "model/STWorker.h"
#include "stats/tpiece.h"

namespace {

void PostWithInt(uint32 what, const char* field, int32 value)
{
    BMessage message(what);
    message.AddInt32(field, value);
    PostToApp(message);
}

void PostWorker(const STWorker* workers, int32 workerID)
{
    // Without the worker list the ID cannot be turned into the value that the message carries, so
    // nothing is posted.
    if (workers)
        PostWithInt('WUIx', "worker", workers->FindWorkerNrOverID(workerID));
}

} // namespace

TartLnk::TartLnk(BRect clickArea, const tpiece* areaPiece, ProzBalken* areaSubjob, uint32 areaCode)
    : area(clickArea)
    , piece(areaPiece)
    , subjob(areaSubjob)
    , code(areaCode)
{
}

void TartLnk::SendMsg() const
{
    kit::Trace("TartLnk SendMsg ");
    const STOrder* orders = STOrder::getSTOrder();
    const STWorker* workers = STWorker::getSTWorker();

    if (const ProzBalken* job = subjob.Get(); job && orders) {
        if (const Order* order = orders->OrderDesPB(job))
            PostWithInt('OUIx', "order", order->id);
        PostWorker(workers, job->workerID);
    }
    if (const Worker* worker = piece->worker.Get())
        PostWorker(workers, worker->id);
    if (const Order* order = piece->order.Get())
        PostWithInt('OUIx', "order", order->id);

    // With a restrictedWorkerID above 0 the selections have already gone out by now; only the
    // area's code is held back.
    if (orders && orders->restrictedWorkerID > 0)
        return;
    if (code != 0)
        PostToApp(code);
}

std::string TartLnk::Dump() const
{
    std::string out = StringPrintf("area  %.1f %.1f %.1f %.1f  %s", area.left, area.top, area.right, area.bottom,
        piece ? piece->name.c_str() : "-");
    if (const ProzBalken* job = subjob.Get())
        out += StringPrintf("  subjob %d", job->refID);
    if (code != 0)
        out += "  '" + long2asc(code) + "'";
    return out + "\n";
}
