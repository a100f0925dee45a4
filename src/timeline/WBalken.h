#pragma once

#include "base/TInt.h"
#include "kit/interface/View.h"
#include "model/RecordRef.h"
#include "timeline/RowGrid.h"

#include <string>
#include <vector>

class CalMoverView;
class CalView;
class Oknopf;
class OneFileView;
class Order;
class Worker;
class WorkerJobs;
struct Click;
struct KnobLayout;

enum RowKind : int32 {
    WB_ORDER = 0,
    WB_WORKER = 1,
    WB_SPEZIAL = 2, // the info row: holidays, moon phases, birthdays and events
};

// One row of the timeline, a child of its body. Its own children are the knobs of its worker or order
// with the order's deadline marker, or the icons of the info row.
class WBalken : public BView {
public:
    // `recordID` is the ID of the worker or the order; 0 for the info row.
    WBalken(BRect frame, const char* name, int32 kind, int32 recordID);

    void Draw(BRect updateRect) override;
    void MessageReceived(BMessage* message) override;
    void MouseDown(BPoint where) override;
    void KeyDown(const char* bytes, int32 count) override;

    // Lays the row out again for the display mode and the timeline's geometry, and invalidates it. Whoever
    // does this for many rows passes them one WorkerJobs; without it a worker row walks all orders.
    void ManageUpdMsg(const WorkerJobs* jobs = nullptr);
    // After the marked order or the colours have changed: the knobs stay where they are, gain or lose
    // their drag handles, and the row is invalidated.
    void RefreshKnobs();
    // Reads the events folder again for the info row.
    void UpdateEventDays();

    int32 Kind() const { return fKind; }
    int32 RecordID() const { return fRecordID; }
    // Null for the other kinds of row, and once the record is deleted.
    Worker* GetWorker() const;
    Order* GetOrder() const;
    // The name of the worker or the order.
    std::string Title() const;

    // What the last layout found; the pointers are good until the next one.
    const RowGrid& Grid() const { return fGrid; }
    const std::vector<Oknopf*>& Knobs() const { return fKnobs; }
    CalMoverView* DeadlineMarker() const { return fDeadlineMarker; }
    TInt HoursTotal() const { return fHoursTotal; }
    bool OverflowsLeft() const { return fOverflowsLeft; }
    bool OverflowsRight() const { return fOverflowsRight; }

    bool IsSelected() const { return fSelected; }
    CalView* Timeline() const;

private:
    void FindRecord();
    bool GetParentValues();
    void ScanOrders(const Worker& worker, const WorkerJobs& jobs);
    void AddOrderSubProzesses(Order& order);
    void ShowLayout(const KnobLayout& layout);
    void RemoveAllKnoepfe();
    void SortKnoepfeInBeginFolge();

    // WBalkenDrawing.cpp
    float LeftBorder() const { return fGrid.left - 1; }
    float DeadlineX(const Order& order) const;
    BRect DayRect(int32 day, float top, float bottom) const;
    rgb_color RowColor() const;
    void DrawFrame();
    void DrawTitle();
    void DrawHours();
    void DrawSplitter();
    void DrawWorker(const Worker& worker);
    void DrawWorkerDays(const Worker& worker);
    void DrawDayHours(const Worker& worker);
    void DrawOutRange();
    void DrawBookmarks(const Order& order);
    void DrawFlaggen(const Worker& worker);
    void DrawDeadline(const Order& order);
    void DrawSpezial();
    void DrawSwitchBoxes();

    // WBalkenInput.cpp
    void MouseClick();
    bool HandleDoubleClick(const Click& click);
    BMessage Selection() const;
    void PackKnobsBriefly();
    void AddPopMenu();
    void SetHideMask(const BMessage& message);
    void VisualHolidays(float x);
    void Wb_WontMove();

    // WBalkenIcons.cpp
    void AddProjectBirthdays();
    void AddvEventDays();
    OneFileView* AddIcon(OneFileView* icon, const std::string& toolTip);
    void PlaceIcons();

    const int32 fKind;
    const int32 fRecordID;
    RecordRef<Worker> fWorker;
    RecordRef<Order> fOrder;
    RowGrid fGrid;

    // The children by kind; the view tree owns them.
    std::vector<Oknopf*> fKnobs;
    std::vector<OneFileView*> fIcons;
    CalMoverView* fDeadlineMarker = nullptr;

    TInt fHoursTotal = 0;
    bool fOverflowsLeft = false;
    bool fOverflowsRight = false;
    bool fSelected = false;
};

// The bold font of the rows' titles and the knobs' labels.
const BFont& TimelineFont();
