// Which rows the timeline has, and which of them a notice concerns.

#include "timeline/CalView.h"

#include "base/Alerts.h"
#include "base/Post.h"
#include "kit/app/Message.h"
#include "kit/support/Trace.h"
#include "model/STOrder.h"
#include "model/STWorker.h"
#include "settings/Labels.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "timeline/CalBack.h"
#include "timeline/HideMask.h"
#include "timeline/Oknopf.h"
#include "timeline/WBalken.h"
#include "timeline/WorkerJobs.h"

#include <algorithm>

namespace {

// Replaces an id that a message lacks. It is looked up like any other id, so no record may use it.
constexpr int32 kNoRecord = -1;

// Only reports; the callers lift the hiding themselves. The info row does not count as a visible
// row, so the alert appears even when that row is shown.
void ComplainAllHidden(const char* rowKind)
{
    const int32 infoRows = Prefs::getSTPrefs()->add_infobar ? 1 : 0;
    kit::Trace("%s OOPS minimum_bars=%d wbc=%d \n", rowKind, infoRows, infoRows);
    AnyAlert(Tr("Oops - don't hide all!"));
}

// Each worker once, in the order of the subjobs.
std::vector<int32> WorkerIDsOf(const Order& order, const STWorker& workers)
{
    std::vector<int32> ids;
    for (const auto& subjob : order.subjobs) {
        // Info fields get no row, and a worker with several subjobs gets one: workers 3, 5, 3 give
        // 3, 5.
        if (subjob->infoField || std::ranges::count(ids, subjob->workerID) > 0)
            continue;
        // An unknown worker is only traced with an empty name. Its id still enters the list, and
        // SelectedOrderInBars skips it.
        const Worker* worker = workers.GetWorkerWithID(subjob->workerID);
        kit::Trace("Add Bar for :'%s' \n", worker ? worker->name.c_str() : "");
        ids.push_back(subjob->workerID);
    }
    return ids;
}

// Answers null unless the message, both lists and the order exist. SelectedOrderInBars relies on
// the test for the worker list when it dereferences that list.
const Order* SelectedOrder(const BMessage* message)
{
    const STOrder* orders = STOrder::getSTOrder();
    const Order* order = nullptr;
    if (!message)
        kit::Trace("msg == NULL\n");
    else if (!orders)
        kit::Trace("STOrder* == NULL\n");
    else if (!STWorker::getSTWorker())
        kit::Trace("STWorker* == NULL\n");
    else if (order = orders->GetOrderWithID(message->GetInt32("xorder_id", 0)); !order)
        kit::Trace("Order* == NULL\n");
    return order;
}

// The knobs alone do not tell: a job beyond the shown months has none, and may now have come into view.
bool ShowsWorkOf(const WBalken& row, const Order& order)
{
    const auto isOfRowsWorker = [&](const auto& subjob) { return subjob->worker.Get() == row.GetWorker(); };
    // The knob test comes last and catches a row that still shows a job which the order no longer
    // gives to its worker; that row has to drop the knob.
    return row.GetOrder() == &order || (row.GetWorker() && std::ranges::any_of(order.subjobs, isOfRowsWorker))
        || std::ranges::count(row.Knobs(), &order, &Oknopf::GetOrder) > 0;
}

} // namespace

std::vector<WBalken*> CalView::Rows() const
{
    std::vector<WBalken*> rows(fBody->CountChildren());
    // The cast holds only as long as the body has no children other than rows.
    for (int32 index = 0; index < fBody->CountChildren(); ++index)
        rows[index] = static_cast<WBalken*>(fBody->ChildAt(index));
    return rows;
}

WBalken* CalView::FindRow(int32 kind, int32 id) const
{
    for (WBalken* row : Rows()) {
        // Both parts are needed: a worker and an order may have the same number. A hidden record
        // has no row, so null is a normal answer.
        if (row->Kind() == kind && row->RecordID() == id)
            return row;
    }
    return nullptr;
}

void CalView::AddWorkerBars()
{
    // OrdersInBars makes the opposite test on the same field, so the two hand over to each other
    // once at most.
    if (fDisplayMode == DSM_ORBA) {
        OrdersInBars();
        return;
    }
    STWorker* workers = STWorker::getSTWorker();
    if (!workers)
        return;
    // An empty list is not a case of hidden workers, so it must not lead to the alert below.
    if (workers->Workers().empty()) {
        kit::Trace("NO WORKERS EXIST\n");
        return;
    }

    // No rows here means that the cost centres hide every worker. They are then all shown, the
    // user is told, and the rows are built a second time.
    if (BuildWorkerRows() > 0)
        return;
    workers->CostCenterList(kCostCentersShowAll);
    ComplainAllHidden("WORK");
    BuildWorkerRows();
}

void CalView::OrdersInBars()
{
    if (fDisplayMode != DSM_ORBA) {
        kit::Trace("CalView::OrdersInBars() SWITCH TO AddWorkerBars \n");
        AddWorkerBars();
        return;
    }
    // Without a project there are no rows either, but then nothing is hidden and the filter stays
    // as it is.
    if (BuildOrderRows() > 0 || !STOrder::getSTOrder())
        return;
    ComplainAllHidden("ORDER");
    // The filter is lifted before the second build, which reads it again.
    Prefs::getSTPrefs()->order_hide = HIDE_NONE;
    BuildOrderRows();
}

// Both builders answer the number of rows without the info row. They fetch their list themselves,
// because the project may be closed while the alert between two builds is open.
int32 CalView::BuildWorkerRows()
{
    // The old rows must go first, because AppendRow places a new row by the number of children
    // already there.
    RemoveWorkerBars();
    const STWorker* workers = STWorker::getSTWorker();
    if (!workers)
        return 0;
    for (const auto& worker : workers->Workers()) {
        if (!worker->ccHidden)
            AppendRow(WB_WORKER, worker->id);
    }
    return FinishBuild('FixS');
}

int32 CalView::BuildOrderRows()
{
    RemoveWorkerBars();
    const STOrder* orders = STOrder::getSTOrder();
    if (!orders)
        return 0;
    const int32 mask = Prefs::getSTPrefs()->order_hide;
    for (const auto& order : orders->Orders()) {
        if (!IsStatusHidden(mask, order->status))
            AppendRow(WB_ORDER, order->id);
    }
    return FinishBuild('FiyS');
}

int32 CalView::FinishBuild(uint32 scrollBarNotice)
{
    // Counted before the info row is added. Otherwise a build with everything hidden would answer
    // 1, and the callers would not notice it.
    const int32 count = fBody->CountChildren();
    if (Prefs::getSTPrefs()->add_infobar)
        AddSpezialBar();
    DrawChilds();
    PostToApp(scrollBarNotice);
    if (count > 0)
        PostToApp('Hres');
    return count;
}

void CalView::SelectedOrderInBars(const BMessage* message)
{
    kit::Trace("CalView::SelectedOrderInBars\n");
    const Order* order = SelectedOrder(message);
    if (!order)
        return;

    kit::Trace("show Worker with Order* '%s'\n", order->name.c_str());
    // Set in the view and in the global together. ReorgThisChildren then finds rows by worker id,
    // as it must for this selection, where a row's place says nothing about the worker list.
    fDisplayMode = DaStMode = DSM_AP1;
    RemoveWorkerBars();

    const STWorker& workers = *STWorker::getSTWorker();
    const std::vector<int32> ids = WorkerIDsOf(*order, workers);
    kit::Trace(" -- Fazit -- \n");
    for (size_t index = 0; index < ids.size(); ++index) {
        kit::Trace(" %zu| '%d'  int\n", index, ids[index]);
        if (workers.GetWorkerWithID(ids[index]))
            AppendRow(WB_WORKER, ids[index]);
        else
            kit::Trace("bad Worker \n");
    }
    ReorgAllChildren();
    PostToApp('FiyS');
    kit::Trace("CalView::SelectedOrderInBars END \n");
}

// The body holds the row until RemoveWorkerBars takes it out and deletes it.
WBalken* CalView::AddRow(BRect frame, int32 kind, int32 id)
{
    auto* row = new WBalken(frame, kind == WB_SPEZIAL ? "wbSx" : "wbAx", kind, id);
    fBody->AddChild(row);
    return row;
}

void CalView::AppendRow(int32 kind, int32 id)
{
    // The child count serves as the index of the new row: with 3 rows present it gets index 3, the
    // fourth place.
    AddRow(Geometry().RowFrame(fBody->CountChildren(), WBAR_H), kind, id);
}

// The info row is two pitches high.
void CalView::AddSpezialBar()
{
    const int32 index = fBody->CountChildren();
    BRect frame = Geometry().RowFrame(index, WBAR_H);
    // With 3 rows above and a pitch of 20 the bottom is (3 + 2) * 20 = 100. Since it takes two
    // places but counts as one child, this row must be the last that a build adds.
    frame.bottom = (index + 2) * WBAR_H;
    AddRow(frame, WB_SPEZIAL, 0);
}

void CalView::RemoveWorkerBars()
{
    Invalidate();
    // Goes from the last row to the first; on an empty body the index is -1, ChildAt answers null
    // and the loop ends. RemoveChild does not delete the view, so that is done here, and pointers
    // from an earlier Rows() are invalid afterwards.
    while (BView* row = fBody->ChildAt(fBody->CountChildren() - 1)) {
        fBody->RemoveChild(row);
        delete row;
    }
}

void CalView::DrawChilds()
{
    // Made once and lent to all rows for this pass. It must not be kept for a later one, when the
    // orders may have changed.
    const WorkerJobs jobs;
    for (WBalken* row : Rows())
        row->ManageUpdMsg(&jobs);
}

void CalView::ReorgAllChildren()
{
    DrawChilds();
    fBody->DrawSeeMode();
}

void CalView::OnlyKnopfRedraw()
{
    for (WBalken* row : Rows())
        row->RefreshKnobs();
}

void CalView::ReorgThisChildren(const BMessage* message)
{
    const STWorker* workers = STWorker::getSTWorker();
    const STOrder* orders = STOrder::getSTOrder();
    if (!workers || !orders) {
        kit::Trace("ReorgThisChildren but, no %s\n", workers ? "STOrder" : "STWorker");
        return;
    }
    if (fDisplayMode == DSM_AP1)
        kit::Trace("ReorgThisChildren but, DaStMode==DSM_AP1 \n");
    // ReorgOrAppendRow takes its position from the last row, so there has to be one.
    if (fBody->CountChildren() == 0)
        return;

    if (fDisplayMode == DSM_AP1) {
        const int32 id = message->GetInt32("pbID", kNoRecord);
        ReorgOrAppendRow(WB_WORKER, id, workers->GetWorkerWithID(id) != nullptr);
    } else if (fDisplayMode == DSM_ORBA) {
        const int32 id = message->GetInt32("u_order", kNoRecord);
        ReorgOrAppendRow(WB_ORDER, id, orders->GetOrderWithID(id) != nullptr);
    } else {
        // The other two modes send a record's id, but this field is an index into the worker list.
        ReorgWorkerRow(message->GetInt32("xworker", 0));
    }
}

void CalView::ReorgWorkerRow(int32 workerIndex)
{
    const STWorker& workers = *STWorker::getSTWorker();
    // The index is turned into an id because hidden workers have no row: with worker 2 hidden, the
    // worker with index 5 stands in the row with index 4. GetWMax() is itself a valid index.
    const bool listed = workerIndex >= 0 && workerIndex <= workers.GetWMax();
    if (WBalken* row = listed ? FindRow(WB_WORKER, workers.GetWorker(workerIndex)->id) : nullptr)
        row->ManageUpdMsg();
    else
        kit::Trace("xCH < fwko (%d|%d)...return\n", fBody->CountChildren() - 1, workerIndex);
}

void CalView::ReorgOrAppendRow(int32 kind, int32 id, bool recordExists)
{
    if (WBalken* row = FindRow(kind, id)) {
        row->ManageUpdMsg();
        return;
    }
    if (!recordExists)
        return;

    // Placed by the last row's frame and not by the child count, since an info row is two pitches
    // high and a counted position would overlap it. With a last bottom of 100 and a pitch of 20
    // the new row reaches from 103 to 120.
    const BRect last = fBody->ChildAt(fBody->CountChildren() - 1)->Frame();
    const BRect frame(last.left, last.bottom + 3, last.right, last.bottom + WBAR_H);
    kit::Trace("BRect(l:%.1f, t:%.1f, r:%.1f, b:%.1f)\n", frame.left, frame.top, frame.right, frame.bottom);
    kit::Trace("darst_mode=%d  DaStMode=%d\n", fDisplayMode, DaStMode);
    AddRow(frame, kind, id)->ManageUpdMsg();
    PostToApp('FixS');
}

void CalView::ReorgOrderChildren(const BMessage* message, const Order* order)
{
    // Without a message the given order counts; with one, the order named in it replaces the
    // argument.
    if (!message)
        kit::Trace(" [order %p]\n", static_cast<const void*>(order));
    else if (const STOrder* orders = STOrder::getSTOrder())
        order = orders->GetOrderWithID(message->GetInt32("OrdID", kNoRecord));
    if (!order) {
        kit::Trace(" retun\n");
        return;
    }

    // Made only once an order is known, and shared by the rows concerned.
    const WorkerJobs jobs;
    for (WBalken* row : Rows()) {
        if (ShowsWorkOf(*row, *order))
            row->ManageUpdMsg(&jobs);
    }
}
