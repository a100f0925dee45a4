#pragma once

#include "model/IndexByID.h"
#include "model/LoadReport.h"
#include "model/Worker.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BMenu;
class BMessage;

// What FindWorkerNrOverID and FindOrderNrOverNr answer for an unknown ID. In a long list it is an
// index as well, so ask GetWorkerWithID or GetOrderWithID whether a record exists.
constexpr int32 kIndexNotFound = 999;

enum CostCenterOperation : int32 {
    kCostCentersClear = 0,
    kCostCentersPrint = 1,
    kCostCentersRebuild = 2,
    kCostCentersShowAll = 3,
    kCostCenterToggle = 4,
    kCostCenterIsHidden = 5,
    kCostCentersAnyHidden = 6,
    kCostCenterExists = 100,
};

// The workers of the open project, in the order of the timeline's rows. Callers hold the project
// lock and fetch the list anew for each message.
class STWorker {
public:
    static constexpr int32 kNoMaintainer = -1;

    // Null while no project is open. Makes the list once DEFS_WKO_IO holds a project name.
    static STWorker* getSTWorker();
    void DeleteMe();

    void SetNewProjectName(const std::string& name) { projectName = name; }

    const std::vector<std::unique_ptr<Worker>>& Workers() const { return fWorkers; }
    int32 GetWMax() const { return static_cast<int32>(fWorkers.size()) - 1; }
    // The index is clamped to the list; null only when the list is empty.
    Worker* GetWorker(int32 index) const;
    Worker* GetWorkerWithID(int32 id) const;
    Worker* GetWorkerWithName(std::string_view name) const;
    int32 FindWorkerNrOverID(int32 id) const;
    // The row of the worker with this ID, or -1; unlike FindWorkerNrOverID it traces nothing.
    int32 RowOfID(int32 id) const;
    // 2 when one worker has both this name and this alias, else 0.
    int32 ExistWorker(std::string_view name, std::string_view alias) const;
    Worker* MarkSelWorker(int32 index);

    void AddWorker();
    void AddWorkerZgr(std::unique_ptr<Worker> worker);
    // Adds the workers of the template that the message names by "fname" or "refs".
    void AddWorkerTemplate(const BMessage* message);
    // The last worker of a project is never deleted.
    void DeleteSingleWorker(int32 index);
    // Moves the worker with the ID "f_index" up by "t_index" rows.
    void MoveToOtherPlace(const BMessage* message);

    // Rebuilds the day tables and weekly hours, and repairs IDs, FS points and the maintainer.
    void CheckAllWorkers();
    void CheckWorkerID();
    int32 GetNewMyID4Worker() const;
    // Makes the worker with this ID the maintainer; with kNoMaintainer, the first one marked as such.
    void FindMaintainerID(int32 id);

    // Frees every worker from the first working day from today on, before an optimiser pass.
    void ClearAllFSPoint(bool trace);
    void ShowAllFSPoint() const;

    // The questions among the operations answer 1 or 0, the others 0.
    int32 CostCenterList(CostCenterOperation operation, std::string_view text = {});
    // Each cost centre once, sorted by its first three letters.
    const std::vector<std::string>& CostCenters() const { return fCostCenters; }

    // Adds one item per worker, sorted by name. Its message holds the worker's ID or row in `field`.
    void SortedMWorkerList(BMenu* menu, uint32 code, const char* field, bool byID) const;

    // Writes and opens the short-work report; 0, or 1 when it could not be written.
    int32 PrintKurzarbeitAsc(const char* path = nullptr);

    // The worker section alone; whole projects go through ProjectFile.h. A missing file gives one
    // default worker.
    LoadReport LoadWorker(const std::string& path);
    status_t SaveWorker(const std::string& path) const;
    // The same on text: `tag` begins a worker's record.
    void ReadSection(std::string_view text, std::string_view tag, LoadReport& report);
    void WriteSection(std::string& out, std::string_view tag) const;

    std::string projectName;
    RecordRef<Worker> selected; // the worker last chosen by MarkSelWorker
    int32 lastAdded = 0; // the row last added by AddWorker, or last shown in the worker window
    int32 maintainerID = kNoMaintainer;
    TInt subjobHours; // of the first subjob of a new order
    bool ccFilter = false; // a cost centre has been hidden
    bool fsValid = false; // no change since ClearAllFSPoint
    bool netClient = false; // the project is a worker's client copy

private:
    friend struct std::default_delete<STWorker>;

    STWorker();
    ~STWorker();
    void Load();

    void Append(std::vector<std::unique_ptr<Worker>> workers);
    void AnnounceAddedWorkers();
    void RebuildCostCenters();
    bool IsCostCenterHidden(std::string_view name) const;
    void ToggleCostCenter(std::string_view name);

    static inline std::unique_ptr<STWorker> sInstance;

    std::vector<std::unique_ptr<Worker>> fWorkers;
    std::vector<std::string> fCostCenters;
    mutable IndexByID fRows;
};
