#pragma once

#include "base/CalDay.h"
#include "kit/interface/View.h"
#include "model/RecordRef.h"

#include <memory>
#include <string>
#include <string_view>

class BBitmap;
class BPopUpMenu;
class Worker;

// Stored in project files, and the index into the label table pb_lab.
enum SubjobStatus : uint8 {
    kSubjobOpen = 0,
    kSubjobReady = 1,
    kSubjobDelete = 3,
};

// The worker ID of an info field: a note box in the order window, not a job.
constexpr int32 kInfoFieldID = 9999;

// Files keep a bar's frame in cells of the order window's grid.
constexpr float kPixelsPerFrameCell = 10;

// What the setters keep of an order's or a subjob's text: its first 80 characters.
std::string CutRecordText(std::string_view text);

// One subjob of an order: a number of hours of one worker. It is also the bar that the order window
// shows; the order owns it and only lends it to that window. ProzBalkenDrawing.cpp paints the bar and
// ProzBalkenInput.cpp takes its clicks, drags, keys and menu choices; all that runs in the order window's
// thread with the project lock held.
class alignas(64) ProzBalken : public BView, public Tracked {
public:
    // An ID that no worker has gives the subjob to the worker in the first row. Without a text it
    // reads "-".
    ProzBalken(BRect frame, int32 workerID, uint8 status, TInt hours, int32 prio, const char* text);
    ~ProzBalken() override;

    void SetTextInf(std::string_view newText);
    const qj_calday& GetZgrBeginDay() const { return beginDay; }

    bool IsOpen() const { return status == kSubjobOpen; }
    // Work that remains to be done: open, and no info field.
    bool IsOpenJob() const { return IsOpen() && !infoField; }

    // 'A' for the subjobs that end last, 'B' for those before them, and so on; '-' until planned.
    char LevelLetter() const;

    // Takes over a stored RefID and sees to it that no later subjob gets the same one.
    void RestoreRefID(int32 storedID);

    // Looks `worker` and `workerIndex` up by the worker ID; the first row stands in for an unknown
    // one, and then the answer is false.
    bool FindWorker();

    // Plans the subjob backward so that it ends on `end`, of which it may use `rest` hours (0: all).
    // False when the worker's hours can never add up to the subjob's; it then covers just that day.
    bool ListUsedDaysTable(TInt rest, const qj_calday& end);
    // The optimiser's rough forward layout from `begin`.
    void CalcDaysForward(TInt rest, const qj_calday& begin);

    // Asks the timeline to lay out the row of the subjob's worker again.
    void SendUpdateMessage(int32 mode) const;

    // The bar. The view colour is the parent's; Draw paints nothing without a parent.
    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void KeyDown(const char* bytes, int32 numBytes) override;
    void MessageReceived(BMessage* message) override;

    // Paints the bar by status, worker and text; the view is not used, the bar paints itself.
    virtual void DrawInView(BView* view);
    // The selection marks, while selected.
    virtual void Highlight();
    // Selects the subjob, opens the order window's editors and, by the buttons, the menu or a drag.
    virtual void MouseClick();
    // The drags, which end on the release of the buttons.
    virtual void MoveMyView();
    virtual void ResizeMyView();
    // Takes the bar's frame as the stored one; a change asks the order window for a rescan ('OCHK').
    virtual void GetPosition();

    // Whether a restricted user keeps this bar from being edited.
    bool IsLockedForUser() const;

    // The bar's pop-up menu "pbcontext" and the picture behind every bar; both are made on first use.
    BPopUpMenu* ContextMenu();
    static const BBitmap* pb_norm();

    void PrintToStream() const;
    void PrintBaseToStream() const;
    void PrintAllPBTimes() const;

    // Appends the subjob's record to the text of a project or template file.
    void PrintToFile(std::string& out) const;

    // Defined with the reports.
    std::string CostInfo() const;
    std::string MailInfo() const;
    void PrintAscToFile(std::string& out) const;

    static inline int32 pb_RefID = 0; // the last RefID given
    static inline int32 pbCount = 0; // the number of live subjobs

    // What planning reads and writes comes first and fills two cache lines: an order's check visits
    // every subjob, and the orders do not lie in memory in list order.
    int32 refID; // names the subjob in mails and in the details window
    int32 workerID;
    int32 workerIndex = 0; // the worker's row
    RecordRef<Worker> worker; // null only without any worker
    bool infoField;
    uint8 status; // a SubjobStatus
    TInt hours;
    int32 prio; // the index within the order

    // The bar's place in the order window. Its left edge orders the subjobs of an order, its right
    // edge groups them into levels.
    BRect storedFrame;
    int32 level = -1; // 0 for the subjobs that end last; negative until planned

    // The planned work. endDay.hhmm is the part of the end day that the subjob may use (0: all of
    // it). beginDay is the day on which the work before this subjob may end, and its hhmm the hours
    // left for that work; with 0 it is the day before this subjob starts.
    qj_calday beginDay;
    qj_calday endDay;

    std::string text;
    BRect oldFrame { 0, 0, -1, -1 }; // used by the bar while it moves
    bool overlap = false; // its knob overlaps one of another order
    bool selected = false;

private:
    void OpenContextMenu(BPoint where);
    void SetStatusFrom(const BMessage& choice, BMessage& notice);
    void AssignWorkerFrom(const BMessage& choice, BMessage& notice);

    std::unique_ptr<BPopUpMenu> fContextMenu;
};
