/*
 * Creates and edits a single order and tells the windows about it. The setters change one field
 * each; the derived fields and the subjobs' times follow only when PruefeOrder or OrgTimeBase runs
 * afterwards, which some setters leave to the caller.
 */
#include "model/Order.h"

#include "base/Post.h"
#include "base/Text.h"
#include "kit/app/Message.h"
#include "kit/support/Trace.h"
#include "model/STWorker.h"
#include "settings/Colors.h"
#include "settings/Settings.h"

#include <algorithm>

Order::Order(bool withFirstSubjob)
    : id(++sNr)
    , planDateBackup(Today())
    , name(StringPrintf("NewOrder_%2d", id))
{
    deadline = planDate = CDay2str(planDateBackup);
    if (withFirstSubjob)
        AddFirstPB();
}

Order::~Order()
{
    // Removes the subjobs from last to first while the other members still exist; the vector's own
    // destructor would run only after the name and dates are gone.
    while (!subjobs.empty())
        subjobs.pop_back();
}

void Order::AddFirstPB()
{
    const STWorker* workers = STWorker::getSTWorker();
    // Without a worker list the order stays without subjobs and is not checked.
    if (!workers)
        return;
    // A maintainer ID below 1 is replaced by 1.
    subjobs.push_back(std::make_unique<ProzBalken>(
        BRect(20, 20, 110, 60), std::max(workers->maintainerID, 1), kSubjobOpen, workers->subjobHours, 1, nullptr));
    PruefeOrder(true);
}

void Order::NewOAuft(std::string_view text)
{
    name = CutRecordText(text);
}

void Order::NewOZnr(std::string_view text)
{
    infoA = CutRecordText(text);
}

void Order::NewOWkz(std::string_view text)
{
    infoB = CutRecordText(text);
}

void Order::NewODli(std::string_view day, bool recheck)
{
    deadline = day;
    if (recheck)
        PruefeOrder(false);
}

void Order::NewOPdl(std::string_view day, bool recheck)
{
    // Undoing the optimiser rechecks each order here; PokeThisPDL sets the dates without it.
    planDate = day;
    if (recheck)
        PruefeOrder(false);
}

void Order::MovePlanDate(int32 days)
{
    // The optimiser calls this once per step of its walks and replans with OrgTimeBase right
    // after.
    qj_calday day = str2CDay(planDate);
    CDayAddDays(day, days);
    planDate = CDay2str(day);
}

rgb_color Order::StatusColor() const
{
    switch (status) {
    case kOrderPreview:
        return uc_PRE;
    case kOrderActive:
    case kOrderProgress:
        return uc_OPE;
    case kOrderClosed:
        return uc_CLO;
    case kOrderBreak:
        return uc_BRE;
    default:
        // A status outside the enum shows up in red.
        return { 255, 40, 40, 0 };
    }
}

void Order::MarkOnePB(int32 refID)
{
    // An ID that no subjob has clears the whole selection.
    for (const auto& subjob : subjobs)
        subjob->selected = subjob->refID == refID;
}

void Order::SendToCal() const
{
    // Posted before the test below, so it goes out even when there are no rows to tell.
    PostToApp('TUPD');
    const STWorker* workers = STWorker::getSTWorker();
    if (DaStMode == DSM_AP1 || !workers) {
        kit::Trace("SendToCal: no rows to tell\n");
        return;
    }

    std::vector<int32> toldIDs;
    // Goes from the last subjob to the first and sends one notice per worker, however many subjobs
    // that worker has. Info fields are passed over and do not count as telling their worker.
    for (auto place = subjobs.rbegin(); place != subjobs.rend(); ++place) {
        const auto& subjob = *place;
        if (subjob->infoField || std::ranges::count(toldIDs, subjob->workerID) > 0)
            continue;
        toldIDs.push_back(subjob->workerID);

        BMessage notice('WBRO');
        notice.AddString("_From_", name.c_str());
        notice.AddString("informer", "Order set2cal");
        notice.AddInt32("u_order", id);
        notice.AddInt32("xworker", workers->FindWorkerNrOverID(subjob->workerID));
        PostToApp(notice);
    }
}

void Order::PrintToStream() const
{
    kit::Trace("order %d '%s' [%s][%s]: deadline %s, plan date %s, status %d, type %d\n", id, name.c_str(),
        infoA.c_str(), infoB.c_str(), deadline.c_str(), planDate.c_str(), status, type);
    for (const auto& subjob : subjobs)
        subjob->PrintToStream();
}
