#pragma once

#include "base/CalDay.h"
#include "kit/interface/GraphicsDefs.h"
#include "model/ProzBalken.h"
#include "model/RecordRef.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BTextView;
class BView;

// Stored in project files, and the index into the label tables o_stat and o_mesx.
enum OrderStatus : int32 {
    kOrderPreview = 0,
    kOrderActive = 1,
    kOrderProgress = 2,
    kOrderClosed = 3,
    kOrderBreak = 4,
};

// Stored in project files, and the index into the label table o_typ.
enum OrderType : int32 {
    kOrderFix = 0,
    kOrderRepeat = 1,
    kOrderSingle = 2,
};

// How DaysToWkoFSPoint counts.
enum DayCount : int32 {
    kWorkingDays = 0,
    kCalendarDays = 1,
};

// One order with its subjobs. The order list owns the orders; the project lock guards them.
class alignas(64) Order : public Tracked {
public:
    // The most that DaysToWkoFSPoint answers, also when no subjob sets a limit.
    static constexpr int32 kMaxMoveDays = 900;

    explicit Order(bool withFirstSubjob);
    ~Order();

    // Adds a subjob of the default length for the project's maintainer.
    void AddFirstPB();

    // The name, info A and info B, each cut by CutRecordText.
    void NewOAuft(std::string_view text);
    void NewOZnr(std::string_view text);
    void NewOWkz(std::string_view text);
    // The deadline and the plan date.
    void NewODli(std::string_view day, bool recheck);
    void NewOPdl(std::string_view day, bool recheck);
    // Later by that many days, without a recheck.
    void MovePlanDate(int32 days);

    // Active or in progress: shown in the worker calendar and moved by the optimiser.
    bool IsRunning() const { return status == kOrderActive || status == kOrderProgress; }
    rgb_color StatusColor() const;
    // The index of the last subjob.
    int32 CountSubProz() const { return static_cast<int32>(subjobs.size()) - 1; }
    // Selects the subjob with this RefID and no other.
    void MarkOnePB(int32 refID);
    // Draws the halos of the stages and the lines between them into the layout view of the bars; not
    // while all bars are being moved. Defined with the bars' drawing.
    void BindWithArrows(BView* view) const;

    // Call after every change: refreshes the derived fields and the status, and plans the subjobs.
    // With `notify` it tells the windows. It may end with an alert (see HierarchyRule.h).
    void PruefeOrder(bool notify);
    // Gives the subjobs their levels and plans them backward from the plan date.
    void OrgTimeBase();
    // Asks the statistics and the timeline rows of the order's workers to redraw.
    void SendToCal() const;

    // Running, plannable, and with an open job of a known worker: the optimiser places only these.
    bool HasWorkToPlan() const;
    // The optimiser's tools. These two lay the open subjobs out forward, from `moveDays` before
    // their present begin or from the given day, and take the plan date from the last one's end.
    void SetPbTimesForward();
    void MoveToThisBeginDay(const qj_calday& day);
    // Makes the workers of the open subjobs busy until those end.
    void StampWkoFSPoint() const;
    // Sets and answers moveDays; negative when a subjob begins while its worker is still busy.
    // Working days are counted only up to `enough`: an answer of `enough` or more then says no more
    // than that there are at least so many.
    int32 DaysToWkoFSPoint(DayCount count, bool trace = false, int32 enough = kMaxMoveDays);
    // Sets `day` to the earliest begin day of the open subjobs.
    void FindLastFSPoint(qj_calday& day);

    // A walk over the list reads every order's subjobs and their workers, which lie scattered in
    // memory. It asks for them a few orders ahead, so that the processor fetches them while the orders
    // before are being planned: first the order, then its subjobs, then their workers, then the days.
    static void PrefetchAhead(const std::vector<std::unique_ptr<Order>>& orders, size_t index);

    void PrintToStream() const;

    // Appends the order's records to the text of a project or list file.
    void SaveAsASC(std::string& out, std::string_view tag, bool withLinksAndMemos) const;
    // Writes a template file; 0, or 1 when it could not be written.
    int32 SaveAsTempl(const std::string& path) const;

    // Defined with the reports. `column` is a format line's code character minus '0'.
    void CalcCostInfo(BTextView* view) const;
    std::string LabelOut(int32 column) const;
    std::string ContentOut(int32 column) const;
    std::string MailInfo() const;

    static inline int32 sNr = 0; // the last ID given
    static inline bool UseLiveCol = false; // orders are drawn in their own colours

    // What checking and optimising read of every order comes first, in as few cache lines as it takes,
    // because they visit the orders in list order, which is not the order of their places in memory.
    const int32 id; // unique in this run; not stored
    int32 status = kOrderActive; // an OrderStatus
    int32 type = kOrderSingle; // an OrderType
    int32 moveDays = 0; // how many days earlier the order could be

    // Derived by PruefeOrder. The sums leave info fields out.
    TInt allHours = 0;
    TInt openHours = 0;
    bool late = false; // the deadline lies before the plan date
    bool plannable = true; // false when an open job's worker can never work its hours

    qj_calday planDateBackup; // what undoing the optimiser restores
    std::vector<std::unique_ptr<ProzBalken>> subjobs; // sorted by left edge
    std::string planDate; // the day on which the last subjobs end
    std::string deadline; // YYYY/MM/DD

    std::string name;
    std::string infoA = "-----";
    std::string infoB = "-----";
    bool oneed = false; // only stored

    std::vector<std::string> links; // file paths
    std::vector<std::string> memos; // each may end in "{amount|currency}"

    bool marked = false; // marked in the timeline
    bool barsMoving = false; // the order window is moving all bars together
    rgb_color ownColor { 0, 0, 0, 0 };

private:
    void SortSubjobs();
    void UpdateStatus();
    void SumHours();
    void AssignLevels();
    void LayOutForward(const qj_calday& firstBegin, bool keepRests);
};
