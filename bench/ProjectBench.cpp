// Loading, saving and planning generated projects at 1, 4 and 16 times 75 workers and 750 orders of four
// subjobs. The time is the wall time of the step alone; "growth" divides it by the same step's time at the
// smallest size (the median of its runs), so that 16 means the step grows as the project does. "peak_MB" is
// the most memory that the process held during the step: the high-water mark is reset just before it.
// LoadFromDisk reads a file that has been dropped from the page cache; "cached_pct" says how much of the
// file the system kept all the same.
//
// At 16 times the size, loading with the order check should stay within 150 ms, CheckAllOrders within 20 ms,
// F1 within 15 ms, F2 within 300 ms, the undo within 30 ms and saving within 100 ms, each growing no more
// than 20 times, and the peak below 100 MB.

#include "bench/MutedTrace.h"
#include "bench/ProcessMemory.h"
#include "model/ProjectFile.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <map>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct StepKind {
    void (*prepare)(); // brings the project back to where the step starts; not timed
    void (*step)();
    bool fromDisk = false;
};

std::string FilePath()
{
    return SandboxPath("Generated.hvn");
}

STOrder& Orders()
{
    return *STOrder::getSTOrder();
}

// Writes the file's pages out and asks the system to forget them. Answers the percentage of the pages
// that are cached all the same, as on a file system that cannot drop them.
double DropFromPageCache(const std::string& path)
{
    const int file = open(path.c_str(), O_RDONLY);
    if (file < 0)
        return 100;
    struct stat info { };
    fstat(file, &info);
    fdatasync(file);
    posix_fadvise(file, 0, 0, POSIX_FADV_DONTNEED);

    double cached = 100;
    const size_t page = sysconf(_SC_PAGESIZE);
    const size_t pages = (info.st_size + page - 1) / page;
    if (void* map = mmap(nullptr, info.st_size, PROT_READ, MAP_SHARED, file, 0); map != MAP_FAILED) {
        std::vector<unsigned char> resident(pages);
        if (mincore(map, info.st_size, resident.data()) == 0)
            cached = 100.0 * std::ranges::count_if(resident, [](unsigned char flags) { return flags & 1; }) / pages;
        munmap(map, info.st_size);
    }
    close(file);
    return cached;
}

struct Run {
    benchmark::IterationCount iterations;
    double time;
};

// The library first tries a few iterations to see how many it needs; only the runs with the most count.
double MedianOfFullRuns(std::vector<Run> runs)
{
    const benchmark::IterationCount most = std::ranges::max(runs, {}, &Run::iterations).iterations;
    std::erase_if(runs, [&](const Run& run) { return run.iterations < most; });
    std::ranges::sort(runs, {}, &Run::time);
    return runs[runs.size() / 2].time;
}

// The runs of each step at the smallest size.
std::map<const StepKind*, std::vector<Run>> sSmallestRuns;

void ProjectStep(benchmark::State& state, const StepKind* kind)
{
    const auto scale = static_cast<int32>(state.range(0));
    const MutedTrace muted;
    ReleaseUnusedMemory();
    const TestProject project(ProjectSize { .workers = 75 * scale, .orders = 750 * scale });
    SaveProject(FilePath());

    std::chrono::steady_clock::duration spent {};
    double peak = 0;
    double cached = 0;
    bool stepped = false;
    for (auto _ : state) {
        state.PauseTiming();
        if (stepped)
            peak = std::max(peak, PeakMegabytes());
        kind->prepare();
        if (kind->fromDisk)
            cached = std::max(cached, DropFromPageCache(FilePath()));
        ResetPeakMemory();
        stepped = true;
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        kind->step();
        spent += std::chrono::steady_clock::now() - start;
    }
    peak = std::max(peak, PeakMegabytes());

    const double time = std::chrono::duration<double>(spent).count() / state.iterations();
    std::vector<Run>& smallest = sSmallestRuns[kind];
    if (scale == 1)
        smallest.push_back({ state.iterations(), time });
    if (!smallest.empty())
        state.counters["growth"] = time / MedianOfFullRuns(smallest);
    state.counters["peak_MB"] = peak;
    if (kind->fromDisk)
        state.counters["cached_pct"] = cached;
}

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1)->Arg(4)->Arg(16)->UseRealTime()->Unit(benchmark::kMillisecond);
}

void Nothing() { }
void Load()
{
    LoadProject(FilePath(), "Generated");
}
void Save()
{
    SaveProject(FilePath());
}
void Check()
{
    Orders().CheckAllOrders();
}
void OneDayPass()
{
    Orders().OptimiertDiffTimesA();
}
void EarliestDayPass()
{
    Orders().OptimiertToLeftDay(kGapBetweenOrders);
}
void Undo()
{
    Orders().RestorePDL();
}

const StepKind kLoad { CloseProject, Load };
const StepKind kLoadFromDisk { CloseProject, Load, true };
const StepKind kSave { Nothing, Save };
const StepKind kCheck { Nothing, Check };
const StepKind kOneDayPass { Undo, OneDayPass };
const StepKind kEarliestDayPass { Undo, EarliestDayPass };
const StepKind kUndo { EarliestDayPass, Undo };

BENCHMARK_CAPTURE(ProjectStep, Load, &kLoad)->Apply(Sizes);
BENCHMARK_CAPTURE(ProjectStep, LoadFromDisk, &kLoadFromDisk)->Apply(Sizes)->Iterations(1);
BENCHMARK_CAPTURE(ProjectStep, Save, &kSave)->Apply(Sizes);
BENCHMARK_CAPTURE(ProjectStep, CheckAllOrders, &kCheck)->Apply(Sizes);
BENCHMARK_CAPTURE(ProjectStep, OptimiserF1, &kOneDayPass)->Apply(Sizes);
BENCHMARK_CAPTURE(ProjectStep, OptimiserF2, &kEarliestDayPass)->Apply(Sizes);
BENCHMARK_CAPTURE(ProjectStep, OptimiserUndo, &kUndo)->Apply(Sizes);

} // namespace
