#pragma once

#include "config/YearCalendarLayout.h"
#include "kit/app/Message.h"
#include "kit/interface/View.h"
#include "model/RecordRef.h"
#include "settings/Colors.h"

#include <vector>

class Worker;

// One year of one worker on the right of a day-list page: twelve month rows with the week model's hours of every
// day as a small bar, the worker's off-days, illness and short-work days and the public holidays of the worker's
// region as coloured cells. The header steps the year. A click on a day puts it into the page's date fields; the
// primary button then adds it to the page's list, the secondary button deletes it.
class ECalView : public BView {
public:
    // Which page the view serves, and so which codes it hands to the window.
    enum Kind : int32 { kOffDays, kIllnessDays, kShortWorkDays };

    // A day mark, in the order the marks are drawn over each other.
    struct Mark {
        qj_calday day;
        ColorIndex color;
    };

    ECalView(BRect frame, const char* name, int32 workerIndex, int32 kind);

    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;

    virtual void NamenUndTage();
    // The mode has no effect.
    virtual void ShowWorkerDays(int32 mode);
    // Below 0 no worker is drawn.
    virtual void SetWorker(int32 workerIndex);

    int32 ShownYear() const { return fShownYear; }
    int32 WorkerIndex() const { return fWorkerIndex; }
    // The marks of the shown worker in the shown year; empty without one.
    std::vector<Mark> Marks() const;

private:
    void DrawGrid();
    void DrawHeader();
    void DrawWeekModel(const Worker& worker);
    void StepYear(YearStep step);
    void ClickDay(const qj_calday& day, uint32 buttons);

    const int32 fCurrentYear;
    int32 fShownYear;
    int32 fWorkerIndex;
    RecordRef<Worker> fWorker;
    YearCalendarLayout fLayout;
    BMessage fDayMessage;
    BMessage fAddMessage;
    BMessage fDeleteMessage;
};
