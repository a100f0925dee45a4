// One worker's row in the worker calendar with many subjobs that overlap, as a project or an XML import whose worker
// IDs match nobody puts them all in the first row. The argument is the number of subjobs. At 10,000 the row should be
// laid out within 50 ms and "peak_MB", the most memory that the process held while it was, stay below 50 above what
// the project itself takes ("project_MB").

#include "base/ProjectLock.h"
#include "base/Text.h"
#include "bench/MutedTrace.h"
#include "bench/ProcessMemory.h"
#include "kit/testing/InputDriver.h"
#include "settings/Settings.h"
#include "tests/support/TestProject.h"
#include "timeline/CalView.h"
#include "timeline/CalenderWin.h"
#include "timeline/KnobLayout.h"
#include "timeline/TimelineGeometry.h"
#include "timeline/WorkerJobs.h"

#include <benchmark/benchmark.h>

namespace {

// Every order ends on the same day, so that each subjob's knob meets all the others.
std::string CrowdedProject(int64_t subjobs)
{
    std::string text = "[ITW][Ann][ann@example.org][Shop][1][0][deDE][30]\n";
    for (int64_t i = 0; i < subjobs; i++) {
        text += StringPrintf("[ITO][Order %lld][-][-][2027/01/29][2027/01/29][0][1][2]\n", static_cast<long long>(i));
        text += "[PB][2][12][2][6][1][0][  40:00][0][work]\n";
    }
    return text;
}

// The knobs of the row as the row computes them, without any view.
void StackRow(benchmark::State& state)
{
    const MutedTrace muted;
    const TestProject project(CrowdedProject(state.range(0)));
    const RowGrid grid(TimelineGeometry(2026, 12, 3, 119, 1200), { 2026, 12, 1 }, BRect(0, 0, 1200, 20));
    const WorkerJobs jobs;
    const double projectMegabytes = PeakMegabytes();
    ReleaseUnusedMemory();
    ResetPeakMemory();
    for (auto _ : state) {
        KnobLayout layout = LayOutWorkerCalendar(grid, jobs.Of(1));
        StackOverlaps(grid, layout.knobs);
        benchmark::DoNotOptimize(layout.knobs.data());
    }
    state.counters["project_MB"] = projectMegabytes;
    state.counters["peak_MB"] = PeakMegabytes();
}

// The calendar window lays the row out again, with a view for each knob, and with `draw` draws it.
void LayOutRow(benchmark::State& state, bool draw)
{
    const MutedTrace muted;
    const TestProject project(CrowdedProject(state.range(0)));
    PrevTime = 3;
    auto* window = new CalenderWin(BRect(0, 0, 1200, 400));
    window->Show();
    window->PostMessage('LMOD');
    window->PostMessage('WB_A');
    kit::driver::Settle();

    const double projectMegabytes = PeakMegabytes();
    ReleaseUnusedMemory();
    ResetPeakMemory();
    window->Lock();
    for (auto _ : state) {
        const ProjectLock lock;
        window->Timeline()->ReorgAllChildren();
        if (draw)
            window->UpdateIfNeeded();
    }
    state.counters["project_MB"] = projectMegabytes;
    state.counters["peak_MB"] = PeakMegabytes();
    window->Quit();
}

BENCHMARK(StackRow)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutRow, views, false)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutRow, drawn, true)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
