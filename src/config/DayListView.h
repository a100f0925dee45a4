#pragma once

#include "base/CalDay.h"
#include "kit/interface/Box.h"
#include "model/RecordRef.h"
#include "settings/Colors.h"

#include <string_view>
#include <vector>

class BCheckBox;
class BListView;
class BMenuField;
class BPopUpMenu;
class BStringView;
class ECalView;
class Worker;
class clView;

// What sets the off-days, illness and short-work pages apart.
struct DayListKind {
    int32 title; // of calmnu
    uint32 workerChosen, fromField, toField, add, remove, fromAnswer, toAnswer;
    const char* rangeKind; // "udayC" of the range message
    std::vector<qj_calday> Worker::*days;
    void (Worker::*addRange)(const BMessage*, bool);
    bool workerReplans; // the check flag handed to addRange
    void (Worker::*removeDay)(std::string_view);
    ColorIndex listColor;
    bool allWorkersBox;
    int32 calendarKind; // of ECalView
    const char* scrollViewName;
    bool raisedFrame;
    const char* traceName;
};

// The page of the card window that edits one kind of day list of one worker: a worker menu, a from-date and a
// to-date field, Add and Delete, the list of the worker's days with a count line, the worker's year calendar and
// Close. The days live in the worker record, which Add and Delete change at once, and the timeline follows.
//
// The page keeps its worker by reference and finds its row again for every operation: a worker deleted
// meanwhile is never touched, and the page then shows the worker that now stands in its row.
class DayListView : public BBox {
public:
    ~DayListView() override;

    void AttachedToWindow() override;
    void MessageReceived(BMessage* message) override;
    void Draw(BRect updateRect) override;

    // Adds the days from the from-date to the to-date field.
    virtual void AddSelDays();
    // Deletes the selected days; with none selected, the day of the from-date field. A message that names a day
    // ("cday") deletes just that day.
    virtual void DelSelDays(const BMessage* message = nullptr);
    // Lists the days of the worker at that row, or of the first worker for a row that does not exist.
    virtual void DaysFromWorker(int32 workerIndex);

    // The row of the worker shown.
    int32 WorkerIndex() const;
    const DayListKind& Kind() const { return fKind; }
    BStringView* TitleView() const { return fTitle; }
    BMenuField* WorkerField() const { return fWorkerField; }
    clView* FromField() const { return fFromField; }
    clView* ToField() const { return fToField; }
    clView* AddField() const { return fAddField; }
    clView* DeleteField() const { return fDeleteField; }
    BListView* DayList() const { return fList; }
    ECalView* YearCalendar() const { return fCalendar; }

protected:
    DayListView(BRect frame, const char* name, const DayListKind& kind);

private:
    void BuildLeftColumn(float columnWidth);
    clView* AddDateField(BView* group, float top, int32 prefix, uint32 code);
    clView* AddButtonField(BView* group, float top, int32 label, uint32 code);
    void FillWorkerMenu();
    void MarkWorkerItem();
    bool IsOffDaysPage() const;
    void EmptyList();
    void ChooseWorker(const BMessage* message);
    void TakeDate(const BMessage* message, bool bothFields);
    // The worker shown, or null after the page has moved on from a worker that was deleted.
    Worker* ShownWorker();
    bool IsSelectedDay(int32 line) const;
    void Replan(bool announcePlan);
    void CompareLength(int32 before);

    const DayListKind& fKind;
    int32 fWorkerIndex = 0;
    RecordRef<Worker> fWorker;

    BStringView* fTitle = nullptr;
    BPopUpMenu* fWorkerMenu = nullptr;
    BMenuField* fWorkerField = nullptr;
    clView* fFromField = nullptr;
    clView* fToField = nullptr;
    clView* fAddField = nullptr;
    clView* fDeleteField = nullptr;
    BListView* fList = nullptr;
    BCheckBox* fAllWorkers = nullptr;
    ECalView* fCalendar = nullptr;
};
