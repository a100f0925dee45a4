/*
 * Ties a timeline row to its worker or order and rebuilds the row's knobs whenever the layout
 * changes. The constructor resolves the record ID; ManageUpdMsg() then takes the grid from the
 * timeline, has the knobs laid out for the display mode, and passes the result to ShowLayout(),
 * which replaces the old child views. Nothing can be laid out before the row hangs in a timeline,
 * because the grid comes from there.
 */
#include "timeline/WBalken.h"

#include "base/Text.h"
#include "kit/support/Trace.h"
#include "model/STOrder.h"
#include "model/STWorker.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "timeline/CalMoverView.h"
#include "timeline/CalView.h"
#include "timeline/KnobLayout.h"
#include "timeline/Oknopf.h"

namespace {

constexpr size_t kOrderLabelLength = 11;
constexpr size_t kWorkerLabelLength = 10;

}

WBalken::WBalken(BRect frame, const char* name, int32 kind, int32 recordID)
    : BView(frame, name, B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP, B_WILL_DRAW | B_FULL_UPDATE_ON_RESIZE)
    , fKind(kind)
    , fRecordID(recordID)
{
    FindRecord();
    // RowColor() asks the order for its status colour, so the record has to be found first.
    SetViewColor(RowColor());
    if (fKind == WB_SPEZIAL && STWorker::getSTWorker()) {
        // Birthdays go in before events: the events' collection takes its place according to the
        // icons already there, and UpdateEventDays() removes events from the end of the list.
        AddProjectBirthdays();
        AddvEventDays();
    }
}

void WBalken::FindRecord()
{
    const STWorker* workers = STWorker::getSTWorker();
    const STOrder* orders = STOrder::getSTOrder();
    // Both stores must exist whatever the kind of row. If not, the references stay empty and a
    // worker or order row paints a notice instead of a title.
    if (!workers || !orders) {
        kit::Trace(workers ? "no STOrder\n" : "no STWorker\n");
    } else if (fKind == WB_ORDER) {
        fOrder = orders->GetOrderWithID(fRecordID);
        if (!fOrder)
            kit::Trace("Wbalken bord BAD\n");
    } else if (fKind == WB_WORKER) {
        fWorker = workers->GetWorkerWithID(fRecordID);
        if (!fWorker)
            kit::Trace("Wbalken bwork BAD\n");
    } else if (fKind != WB_SPEZIAL) {
        kit::Trace(" **WB_NIX nix zeigen\n");
    }
}

Worker* WBalken::GetWorker() const
{
    return fWorker.Get();
}

Order* WBalken::GetOrder() const
{
    return fOrder.Get();
}

std::string WBalken::Title() const
{
    if (fWorker)
        return fWorker->name;
    return fOrder ? fOrder->name : "";
}

CalView* WBalken::Timeline() const
{
    // The direct parent is the timeline's body, and the CalView is one level above it. The cast
    // gives null if something else stands there.
    return Parent() ? dynamic_cast<CalView*>(Parent()->Parent()) : nullptr;
}

// False for a row that is in no timeline.
bool WBalken::GetParentValues()
{
    const CalView* timeline = Timeline();
    if (!timeline)
        return false;
    // The grid starts on the first of the month and depends on the present bounds, so it is
    // rebuilt before each layout and each drawing.
    const qj_calday firstDay { timeline->GetXJahr(), static_cast<uint8>(timeline->GetXMonat()), 1 };
    fGrid = RowGrid(timeline->Geometry(), firstDay, Bounds());
    return true;
}

void WBalken::ManageUpdMsg(const WorkerJobs* jobs)
{
    if (!GetParentValues()) {
        kit::Trace("WB MUM lose parent\n");
        return;
    }
    SetViewColor(RowColor());
    Invalidate();

    // An order row outside DSM_ORBA, or a row whose record is gone, ends in the last branch, where
    // the empty layout clears its old knobs.
    if (fKind == WB_SPEZIAL)
        PlaceIcons();
    else if (fOrder && DaStMode == DSM_ORBA)
        AddOrderSubProzesses(*fOrder);
    else if (fWorker && jobs)
        ScanOrders(*fWorker, *jobs);
    else if (fWorker)
        ScanOrders(*fWorker, WorkerJobs());
    else
        ShowLayout({});
}

void WBalken::ScanOrders(const Worker& worker, const WorkerJobs& jobs)
{
    // Modes without a branch below, and DSM_LATE with hidden jobs, keep this empty layout and so
    // show no knobs.
    KnobLayout layout;
    if (DaStMode == DSM_LAST)
        layout = LayOutCapacity(fGrid, worker, jobs.Of(worker.id));
    else if (DaStMode == DSM_AP1 || (DaStMode == DSM_LATE && !Prefs::getSTPrefs()->hideJobs))
        layout = LayOutWorkerCalendar(fGrid, jobs.Of(worker.id));
    StackOverlaps(fGrid, layout.knobs);
    ShowLayout(layout);
}

void WBalken::AddOrderSubProzesses(Order& order)
{
    // This has to come before the new marker is made, because ShowLayout() deletes the marker held
    // in fDeadlineMarker.
    ShowLayout(LayOutOrderCalendar(fGrid, order));

    // A deadline before the first shown day would put its marker among the names.
    const float x = DeadlineX(order);
    if (x <= fGrid.left)
        return;
    // The frame spans x - 6 to x - 2, the same strip in which DrawDeadline() paints its lines.
    fDeadlineMarker = new CalMoverView(
        BRect(x - 6, 5, x - 2, fGrid.bounds.bottom), "mvDL", fGrid.left + 5, fGrid.bounds.right - 5, 'DLMO');
    fDeadlineMarker->SetOrderPtr(&order);
    AddChild(fDeadlineMarker);
}

void WBalken::ShowLayout(const KnobLayout& layout)
{
    RemoveAllKnoepfe();
    fHoursTotal = layout.hours;
    fOverflowsLeft = layout.overflowsLeft;
    fOverflowsRight = layout.overflowsRight;
    for (const auto& [frame, job] : layout.knobs) {
        Worker* worker = job.subjob->worker.Get();
        // A knob names what the row does not: the worker in an order's row, the order in a
        // worker's row.
        const std::string label = fKind == WB_ORDER ? FirstCharacters(worker->name, kWorkerLabelLength)
                                                    : FirstCharacters(job.order->name, kOrderLabelLength);
        fKnobs.push_back(new Oknopf(frame, label, worker, job.order, job.index, job.subjob));
        AddChild(fKnobs.back());
    }
}

void WBalken::RemoveAllKnoepfe()
{
    delete fDeadlineMarker;
    // Cleared so that DeadlineMarker() and the next removal do not meet a deleted view.
    fDeadlineMarker = nullptr;
    for (; !fKnobs.empty(); fKnobs.pop_back())
        delete fKnobs.back();
}

void WBalken::RefreshKnobs()
{
    for (Oknopf* knob : fKnobs)
        knob->UpdateMover();
    SetViewColor(RowColor());
    Invalidate();
}

void WBalken::SortKnoepfeInBeginFolge()
{
    std::vector<BRect> frames;
    for (const Oknopf* knob : fKnobs)
        frames.push_back(knob->Frame());
    // The frames are matched to the knobs by index afterwards, and only their corners are applied.
    // The next layout makes new knobs and so ends the packing.
    PackInBeginOrder(frames);
    for (size_t i = 0; i < frames.size(); i++)
        fKnobs[i]->MoveTo(frames[i].LeftTop());
}
