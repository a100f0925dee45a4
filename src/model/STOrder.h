#pragma once

#include "model/IndexByID.h"
#include "model/LoadReport.h"
#include "model/Order.h"
#include "settings/Prefs.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BMenu;
class BMessage;

// Which date FindEarliestJob and FindLatestJob look at.
enum OrderDateKind : int32 {
    kPlanDates = 0,
    kDeadlines = 1,
};

enum MoveDirection : int32 {
    kMoveEarlier = 1,
    kMoveLater = 2,
};

enum DeadlineMode : int32 {
    kDeadlineForAll = 0,
    kDeadlineAsMinimum = 1,
    kDeadlineAsMaximum = 2,
};

// Where OptimiertToLeftDay keeps the minimum gap.
enum GapMode : int32 {
    kGapBetweenOrders = 0,
    kGapAlsoBeforeFirst = 1,
};

// The orders of the open project, in display order. Callers hold the project lock and fetch the
// list anew for each message.
class STOrder {
public:
    static constexpr int32 kNobodyRestricted = -1;
    // The "order" of a MarkOrderX message that clears all marks.
    static constexpr int32 kUnmarkAll = 999999;

    // Null while no project is open. Makes the list once DEFS_ORD_IO holds a project name.
    static STOrder* getSTOrder();
    void DeleteMe();

    void SetNewProjectName(const std::string& name);
    // Recognises a worker's client copy of a project by its name and sets restrictedWorkerID.
    void CheckNetService();

    const std::vector<std::unique_ptr<Order>>& Orders() const { return fOrders; }
    int32 GetOMax() const { return static_cast<int32>(fOrders.size()) - 1; }
    // Past the end comes the first order, before the start the last; null only for an empty list.
    Order* GetOrder(int32 index) const;
    Order* GetOrderWithID(int32 id) const;
    // The index of the order with this ID, or kIndexNotFound.
    int32 FindOrderNrOverNr(int32 id) const;
    // The order that holds the subjob, or null. OrderDesPB falls back to the last order instead,
    // and shows that in the details window.
    Order* FindOrderOf(const ProzBalken* subjob) const;
    Order* OrderDesPB(const ProzBalken* subjob) const;
    // Appends every subjob of every order.
    void SammlePpInList(std::vector<ProzBalken*>& list) const;
    void FindEarliestJob(OrderDateKind kind, int32& year, int32& month) const;
    void FindLatestJob(OrderDateKind kind, int32& year, int32& month) const;
    // The duplicate test of the XML import, and defined with it.
    int32 ExistJob(std::string_view name, std::string_view infoA, std::string_view infoB) const;

    void AddOrder();
    // Appends an order without checking it or telling anybody.
    Order* AddOrderZgr(std::unique_ptr<Order> order);
    // Adds the order of the template that the message names by "fname" or "refs".
    void AddOrderTemplate(const BMessage* message);
    // The last order of a project is never deleted.
    void DeleteSingleOrder(int32 index);

    void CheckAllOrders();
    void CheckOrdersWithWorker(int32 workerIndex);

    // Marks the order whose index is the message's "order", and no other.
    void MarkOrderX(const BMessage* message);
    void MarkedMoveDay(MoveDirection direction);
    // Copies the deadline of the order at markedIndex to the others.
    void AllSameDeadline(DeadlineMode mode);
    // Gives every order a colour of its own and toggles Order::UseLiveCol.
    void SetLiveColors();

    // Both are refused with an alert while the optimiser's result is neither saved nor undone.
    void Sort2DeadDatum();
    void Sort2PlanDatum();
    // Adds one item 'OUIx' per order, sorted by name.
    void SortedMOrderList(BMenu* menu) const;

    // The optimiser's passes.
    void OptimiertDiffTimesA(); // F1: one day earlier where there is room
    void OptimiertToLeftDay(GapMode mode); // F2: as early as possible
    void OptimiertDiffTimesD(bool notify); // F3: forward from the workers' free days
    void OptimiertDiffTimesC(); // F4: forward, moved by the free days
    void OptimiertDiffTimesR(); // F9: as F2, a week apart
    void OptimiertOneDay(int32 limit);
    void ScanOrderTimes() const; // F6: a listing on standard output

    // The plan-date backup: taken before the first pass, restored by the undo (F5).
    void SavePDL();
    void RestorePDL();
    void PokeThisPDL();
    // After a save: the optimised plan dates stay, and nothing is left to undo.
    void CommitPlanDates();

    // The order section alone; whole projects go through ProjectFile.h. A missing file gives one
    // default order. SaveOrders appends to a project file and replaces any other.
    LoadReport LoadOrder(const std::string& path);
    status_t SaveOrders(const std::string& path);
    // The same on text: `tag` begins an order's record.
    void ReadSection(std::string_view text, std::string_view tag, LoadReport& report);
    void WriteSection(std::string& out, std::string_view tag) const;

    // Defined with the reports.
    int32 PrintListAsc(const char* path = nullptr) const;
    void UserDefOut(std::string_view form) const;

    std::string projectName;
    int32 markedIndex = 0; // the order last marked, or shown in the order window
    int32 minimumGap = 1; // days that the optimiser keeps between orders
    int32 lastSort = kNotSorted; // an OrderSortMode
    bool planDatesSaved = false; // the backups hold the state before the optimiser
    bool optimised = false; // a pass ran since the last undo or save
    bool nothingMoved = false; // further passes are refused
    bool unkempt = false; // no plan date lies after today
    int32 restrictedWorkerID = kNobodyRestricted; // above 0: the only worker who may edit
    std::string netAddress = "NotSet";

private:
    friend struct std::default_delete<STOrder>;

    STOrder();
    ~STOrder();
    void Load();

    int32 IndexOf(const Order* order) const; // -1 when it is not in the list
    void SortBy(std::string Order::*date, OrderSortMode mode);
    // False when the pass must not run.
    bool BeginPass(bool freeWorkers);
    void LeaveOptimiser();

    static void AnnounceAddedOrder(int32 id);
    static void ShowInDetails(const Order* order, const char* type, const char* info = nullptr);

    static inline std::unique_ptr<STOrder> sInstance;

    std::vector<std::unique_ptr<Order>> fOrders;
    mutable IndexByID fIndices;
};
