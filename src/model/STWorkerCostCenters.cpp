// The worker list's cost centres and the filter that hides their workers.

#include "model/STWorker.h"

#include "base/Post.h"
#include "kit/support/Trace.h"

#include <algorithm>
#include <strings.h>
#include <unordered_set>

namespace {

// Only this many letters count in sorting, without regard to case: "ABC9" and "abc1" rank as equal
// and keep the sequence in which their workers are listed.
constexpr size_t kSortedLetters = 3;

} // namespace

int32 STWorker::CostCenterList(CostCenterOperation operation, std::string_view text)
{
    switch (operation) {
    case kCostCentersClear:
        fCostCenters.clear();
        ccFilter = false;
        return 0;
    case kCostCentersPrint:
        for (size_t i = 0; i < fCostCenters.size(); ++i)
            kit::Trace("%02zu knl: '%s'\n", i, fCostCenters[i].c_str());
        return 0;
    case kCostCentersRebuild:
        RebuildCostCenters();
        return 0;
    case kCostCentersShowAll:
        for (const auto& worker : fWorkers)
            worker->ccHidden = false;
        ccFilter = false;
        return 0;
    case kCostCenterToggle:
        ToggleCostCenter(text);
        return 0;
    case kCostCenterIsHidden:
        return IsCostCenterHidden(text);
    case kCostCentersAnyHidden:
        // Works the flag out anew from the workers' marks, so it drops to false once no worker is
        // hidden.
        ccFilter = std::ranges::any_of(fWorkers, &Worker::ccHidden);
        return ccFilter;
    case kCostCenterExists:
        // Compares the whole text with case, unlike the sorting.
        return std::ranges::find(fCostCenters, text) != fCostCenters.end();
    }
    return 0;
}

void STWorker::RebuildCostCenters()
{
    CostCenterList(kCostCentersClear);
    // Holds views into the workers' own strings, which stay valid because no worker changes while
    // the set is in use.
    std::unordered_set<std::string_view> listed;
    for (const auto& worker : fWorkers) {
        // The insert succeeds only for a cost centre not met before, so each is listed once;
        // workers without one are passed over.
        if (!worker->kostNr.empty() && listed.insert(worker->kostNr).second)
            fCostCenters.push_back(worker->kostNr);
    }
    std::ranges::stable_sort(fCostCenters, [](const std::string& a, const std::string& b) {
        return strncasecmp(a.c_str(), b.c_str(), kSortedLetters) < 0;
    });
    PostToApp('Hres');
}

bool STWorker::IsCostCenterHidden(std::string_view name) const
{
    // The first worker with this cost centre speaks for all of them, as ToggleCostCenter gives
    // them the same mark. An unknown name counts as shown.
    const auto first = std::ranges::find(fWorkers, name, &Worker::kostNr);
    return first != fWorkers.end() && (*first)->ccHidden;
}

void STWorker::ToggleCostCenter(std::string_view name)
{
    // Decided once before the loop, so that workers with differing marks end up alike.
    const bool hide = !IsCostCenterHidden(name);
    for (const auto& worker : fWorkers) {
        if (worker->kostNr == name)
            worker->ccHidden = hide;
    }
    ccFilter = true;
}
