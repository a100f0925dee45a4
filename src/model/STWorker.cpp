/*
 * Keeps the open project's workers in one shared list whose sequence gives the rows of the
 * timeline. getSTWorker makes the list when it is first needed and loads the project's worker
 * file; DeleteMe ends it. Adding, moving or deleting a worker clears fsValid until ClearAllFSPoint
 * runs again, and when rows shift the subjobs look up their workers anew. Workers read from text
 * pass through Append, which can leave an ID of 0, so CheckAllWorkers has to follow. Other parts
 * of the program learn of changes through posted notices.
 */
#include "model/STWorker.h"

#include "base/Alerts.h"
#include "base/Paths.h"
#include "base/Post.h"
#include "base/ProjectGlobals.h"
#include "base/ProjectLock.h"
#include "kit/app/Application.h"
#include "kit/interface/Menu.h"
#include "kit/interface/MenuItem.h"
#include "kit/support/Trace.h"
#include "model/Prefetch.h"
#include "model/RecordFile.h"
#include "model/STOrder.h"
#include "model/WorkerReader.h"
#include "settings/Prefs.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <strings.h>

namespace {

// The windows get these pauses to act on one notice before the next arrives.
constexpr bigtime_t kClosePause = 100'000;
constexpr bigtime_t kDeletePause = 50'000;

// How far ahead a walk over the workers fetches their first lines and the day of their tables.
constexpr size_t kWorkersAhead = 8;
constexpr size_t kTablesAhead = 4;

std::unique_ptr<Worker> MakeFirstWorker()
{
    auto worker = std::make_unique<Worker>();
    const qj_calday today = Today();
    // Builds the ID from the date: 15 March 2024 gives 20240 + 300 + 15 = 20555.
    worker->id = 10 * today.year + 100 * today.month + today.day;
    worker->AllDaysTable();
    return worker;
}

// Subjobs remember their worker's row, which changes when rows move or go.
void RefreshSubjobRows()
{
    const STOrder* orders = STOrder::getSTOrder();
    if (!orders)
        return;
    for (const auto& order : orders->Orders()) {
        for (const auto& subjob : order->subjobs)
            subjob->FindWorker();
    }
}

} // namespace

STWorker* STWorker::getSTWorker()
{
    if (!sInstance && DEFS_WKO_IO.size() >= kMinProjectNameLength) {
        // Published before it loads, since checking the workers asks for the list.
        sInstance.reset(new STWorker);
        sInstance->Load();
    }
    return sInstance.get();
}

STWorker::STWorker()
    : projectName(DEFS_ORD_IO)
    , subjobHours(Prefs::getSTPrefs()->subjob_duration)
{
}

void STWorker::Load()
{
    // An unnamed project or a name of at most two characters reads no file, so the list starts
    // empty. The flag and the notice below are still set and sent.
    if (projectName != kUnnamedProject && projectName.size() > 2) {
        kit::Trace("WKO AUTOMATISCH LADEN\n");
        LoadWorker(PathBesideProgram("defs", projectName, ".wqw"));
        CheckAllWorkers();
    }
    wko_exist = true;
    PostToApp('Wyes');
    kit::Trace(" STW-DONE [%zu] \n", fWorkers.size());
}

STWorker::~STWorker()
{
    wko_exist = false;
}

// Empties the list first, then tells the windows while the object still exists, with a pause
// between the two notices if the application is running. The project lock is held throughout.
void STWorker::DeleteMe()
{
    ProjectLock lock;
    fWorkers.clear();
    PostToApp('W_no');
    if (be_app)
        ProjectLock::Pause(kClosePause);
    PostToApp('Hres');
    DEFS_WKO_IO = "-";
    // Destroys this object, so no member may be used after it.
    sInstance.reset();
}

int32 STWorker::RowOfID(int32 id) const
{
    return fRows.Find(fWorkers, id);
}

Worker* STWorker::GetWorker(int32 index) const
{
    // Has to come before the clamp, whose upper bound would be -1 for an empty list and so lie
    // below its lower bound.
    if (fWorkers.empty())
        return nullptr;
    if (index > GetWMax())
        kit::Trace("*GetWorker(over max)  %d|max:%d\n", index, GetWMax());
    else if (index < 0)
        kit::Trace("*GetWorker(under min) %d|max:%d\n", index, GetWMax());
    // With three workers, index 7 gives row 2 and index -4 gives row 0. Callers that must know
    // whether a row exists have to check the index themselves.
    return fWorkers[std::clamp(index, 0, GetWMax())].get();
}

Worker* STWorker::GetWorkerWithID(int32 id) const
{
    const int32 row = RowOfID(id);
    return row >= 0 ? fWorkers[row].get() : nullptr;
}

Worker* STWorker::GetWorkerWithName(std::string_view name) const
{
    // Compares the whole name, with case, and takes the first match when several workers share it.
    const auto found = std::ranges::find(fWorkers, name, &Worker::name);
    if (found == fWorkers.end()) {
        kit::Trace("GetWorkerWithName '%s' NOT FOUND: \n", std::string(name).c_str());
        return nullptr;
    }
    kit::Trace("[N]%s|%s  <return\n", std::string(name).c_str(), (*found)->name.c_str());
    return found->get();
}

int32 STWorker::FindWorkerNrOverID(int32 id) const
{
    const int32 row = RowOfID(id);
    if (row >= 0)
        return row;
    kit::Trace("FindWorkerNrOverID NOT FOUND: %d\n", id);
    return kIndexNotFound;
}

int32 STWorker::ExistWorker(std::string_view name, std::string_view alias) const
{
    for (const auto& worker : fWorkers) {
        // The search goes on after a worker with the right name but another alias, since a later
        // worker may share the name.
        if (worker->name != name)
            continue;
        kit::Trace("[N]%s|%s\n", std::string(name).c_str(), worker->name.c_str());
        if (worker->alias == alias) {
            kit::Trace("[A]%s|%s\n", std::string(alias).c_str(), worker->alias.c_str());
            return 2;
        }
    }
    return 0;
}

Worker* STWorker::MarkSelWorker(int32 index)
{
    if (index > GetWMax())
        kit::Trace("MarkSelWorker(over max)\n");
    else if (index < 0)
        kit::Trace("MarkSelWorker(under min)\n");
    // An empty list clears the selection; otherwise the index is clamped as in GetWorker.
    selected = fWorkers.empty() ? nullptr : fWorkers[std::clamp(index, 0, GetWMax())].get();
    return selected.Get();
}

void STWorker::AddWorker()
{
    auto worker = std::make_unique<Worker>();
    // The ID is drawn before the worker joins the list, from the IDs already there.
    worker->id = GetNewMyID4Worker();
    AddWorkerZgr(std::move(worker));
    // AddWorkerZgr appends, so the new worker is in the last row.
    lastAdded = GetWMax();
}

void STWorker::AddWorkerZgr(std::unique_ptr<Worker> worker)
{
    // Its day table, and the flag and home-region mark that a worker read from a file has.
    worker->NewRegion(worker->region, false);
    fWorkers.push_back(std::move(worker));
    fsValid = false;
    AnnounceAddedWorkers();
}

void STWorker::AddWorkerTemplate(const BMessage* message)
{
    if (!message)
        return;
    std::string text;
    LoadReport report = ReadRequestedTemplate(*message, ".wtp", text);
    auto workers = ReadWorkers(text, kTagListItem, report);
    if (workers.empty()) {
        AnyAlert(report.Failed() ? report.Describe() : "not a wtp-file", "oops..");
        return;
    }

    // Append may set clashing IDs to 0; CheckAllWorkers then replaces them, so the order of these
    // two calls matters.
    Append(std::move(workers));
    CheckAllWorkers();
    AnnounceAddedWorkers();
    if (!report.IsClean())
        AnyAlert(report.Describe());
}

void STWorker::AnnounceAddedWorkers()
{
    CostCenterList(kCostCentersRebuild);
    PostToApp('WUIz');
}

// Takes over the workers at the end of the list. An ID that is already in use becomes 0, the mark
// by which CheckWorkerID later gives a new one. If the list was empty at the start, the IDs stay
// as read.
void STWorker::Append(std::vector<std::unique_ptr<Worker>> workers)
{
    const bool hadWorkers = !fWorkers.empty();
    for (auto& worker : workers) {
        if (hadWorkers && GetWorkerWithID(worker->id))
            worker->id = 0;
        fWorkers.push_back(std::move(worker));
    }
    fsValid = false;
}

void STWorker::DeleteSingleWorker(int32 index)
{
    if (fWorkers.size() < 2) {
        kit::Trace("last Worker delete? \n");
        return;
    }
    if (index < 0 || index > GetWMax())
        return;

    // Compared before the erase, which destroys the worker. No successor is chosen here.
    if (fWorkers[index]->id == maintainerID)
        maintainerID = kNoMaintainer;
    fWorkers.erase(fWorkers.begin() + index);
    fsValid = false;
    // Must follow the erase, because every worker below the deleted one has moved up a row.
    RefreshSubjobRows();
    CostCenterList(kCostCentersRebuild);

    PostToApp('WB_A');
    ProjectLock::Pause(kDeletePause);
    PostToApp('WUIz');
    ProjectLock::Pause(kDeletePause);
    PostToApp('OCHA');
}

void STWorker::MoveToOtherPlace(const BMessage* message)
{
    const int32 source = RowOfID(message->GetInt32("f_index", 0));
    if (source >= 0) {
        // Keeps the target inside the list; a negative value moves the worker down. For row 2 of
        // five the range is -2 to 2, so a request of 9 leads to row 0 and one of -9 to row 4.
        const int32 rowsUp = std::clamp(message->GetInt32("t_index", 0), source - GetWMax(), source);
        auto worker = std::move(fWorkers[source]);
        fWorkers.erase(fWorkers.begin() + source);
        // The row counts in the list without the worker, where the largest possible value is the
        // end, a valid place to insert.
        fWorkers.insert(fWorkers.begin() + (source - rowsUp), std::move(worker));
        fsValid = false;
        RefreshSubjobRows();
    }
    PostToApp('WB_A');
}

// The order of steps matters: ClearAllFSPoint reads the day tables built in the loop, and
// FindMaintainerID compares IDs, so CheckWorkerID has to replace the zeros first.
void STWorker::CheckAllWorkers()
{
    for (const auto& worker : fWorkers) {
        worker->AllDaysTable();
        worker->SetWochenStd();
    }
    CheckWorkerID();
    fsValid = false;
    ClearAllFSPoint(true);
    FindMaintainerID(kNoMaintainer);
}

void STWorker::CheckWorkerID()
{
    // Each new ID is stored before the next is drawn, so IDs 4, 0, 0 become 4, 5, 6, provided none
    // of these is kInfoFieldID.
    for (const auto& worker : fWorkers) {
        if (worker->id == 0)
            worker->id = GetNewMyID4Worker();
    }
}

int32 STWorker::GetNewMyID4Worker() const
{
    int32 largest = 0;
    for (const auto& worker : fWorkers)
        largest = std::max(largest, worker->id);

    // Normally one above the largest, so 41 leads to 42. When the largest int32 is taken, adding
    // one would overflow, so the search starts at 1 and the loop below climbs to the first free
    // ID.
    int32 id = largest < std::numeric_limits<int32>::max() ? largest + 1 : 1;
    while (id == kInfoFieldID || GetWorkerWithID(id))
        ++id;
    return id;
}

// Leaves the mark on the worker whose ID matches and clears it on the others. Given kNoMaintainer
// with workers 3 and 7 both marked, it settles on 3 at the first mark and then unmarks 7. An ID
// that no worker has removes all marks.
void STWorker::FindMaintainerID(int32 id)
{
    maintainerID = id;
    for (const auto& worker : fWorkers) {
        if (maintainerID < 0 && worker->maintainer)
            maintainerID = worker->id;
        worker->maintainer = worker->id == maintainerID;
        if (worker->maintainer)
            kit::Trace(" >FindMaintainerID: SET %s \n", worker->name.c_str());
    }
}

void STWorker::ClearAllFSPoint(bool trace)
{
    if (trace)
        kit::Trace("ClearAllFSPoint() %d\n", fsValid);

    const qj_calday today = Today();
    // The fetches ahead only warm the cache; the results don't depend on them.
    for (size_t index = 0; index < fWorkers.size(); ++index) {
        // The table's start and the FS point lie in the first two lines; a worker's start is known
        // by the time its table is fetched.
        PrefetchRecordAhead(fWorkers, index, kWorkersAhead, 2);
        if (index + kTablesAhead < fWorkers.size())
            fWorkers[index + kTablesAhead]->PrefetchPlanning(today);
        const auto& worker = fWorkers[index];
        // The code of every day without work is a letter.
        const int32 todayIndex = worker->TableIndex(today);
        int32 daysAway = 0;
        // Counts the days to skip from today on. If today and tomorrow have letters and the day
        // after has none, daysAway is 2 and the FS point lands on that third day. A working day
        // today gives 0.
        while (std::isalpha(worker->DayCodeAt(todayIndex + daysAway)))
            ++daysAway;

        worker->fsPoint = today;
        CDayAddDays(worker->fsPoint, daysAway);
        worker->fsStamped = false;
    }
    // Set only after the loop, when every worker has its new FS point.
    fsValid = true;
}

void STWorker::ShowAllFSPoint() const
{
    for (const auto& worker : fWorkers) {
        kit::Trace("FSP: [%-30s][%s  %s]\n", worker->name.c_str(), CDay2str(worker->fsPoint).c_str(),
            TInt2str(worker->fsPoint.hhmm).c_str());
    }
}

void STWorker::SortedMWorkerList(BMenu* menu, uint32 code, const char* field, bool byID) const
{
    // Sorts row numbers instead of workers, because the message may have to carry the row, which a
    // sorted list of workers would lose.
    std::vector<int32> rows;
    for (int32 row = 0; row <= GetWMax(); ++row)
        rows.push_back(row);
    std::ranges::stable_sort(
        rows, [&](int32 a, int32 b) { return strcasecmp(fWorkers[a]->name.c_str(), fWorkers[b]->name.c_str()) < 0; });

    for (int32 row : rows) {
        const Worker& worker = *fWorkers[row];
        auto* message = new BMessage(code);
        message->AddString("labelt", worker.name.c_str());
        message->AddString("mailadr", worker.alias.c_str());
        message->AddInt32(field, byID ? worker.id : row);
        menu->AddItem(new BMenuItem(worker.name.c_str(), message));
    }
}

LoadReport STWorker::LoadWorker(const std::string& path)
{
    return LoadRecordSection(path, kTagProjectWorker,
        [this](std::string_view text, std::string_view tag, LoadReport& report) { ReadSection(text, tag, report); });
}

void STWorker::ReadSection(std::string_view text, std::string_view tag, LoadReport& report)
{
    // Forgets the previous maintainer; the marks read with the workers decide again once
    // FindMaintainerID runs.
    maintainerID = kNoMaintainer;
    kit::Trace("wko: %s\n", report.path.c_str());
    // Adds to the workers already present. IDs, tables and FS points are not repaired here; Load
    // calls CheckAllWorkers afterwards for that.
    Append(ReadWorkers(text, tag, report));

    // Subjobs need a worker, so a project is never without one.
    if (report.missing)
        kit::Trace(" '%s' Missing !\n", report.path.c_str());
    else if (fWorkers.empty())
        report.AddProblem(0, "The file holds no worker; a default worker was added.");
    if (report.missing || fWorkers.empty())
        fWorkers.push_back(MakeFirstWorker());

    kit::Trace(" STWorker-LOAD-END [%zu]\n", fWorkers.size());
    wko_exist = true;
    PostToApp('Wyes');
    CostCenterList(kCostCentersRebuild);
}
