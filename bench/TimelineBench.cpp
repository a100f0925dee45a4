// The main window on the headless display, showing a generated project of ten orders per worker over 24
// months. Each step includes drawing what it has changed. The argument is the number of workers; at 300 a
// rebuild should stay within 100 ms, a new layout within 50 ms, a drag step within 16 ms and "resident_MB"
// below 150.

#include "base/ProjectLock.h"
#include "kit/testing/InputDriver.h"
#include "settings/Settings.h"
#include "tests/support/TestProject.h"
#include "timeline/CalView.h"
#include "timeline/CalenderWin.h"
#include "timeline/Oknopf.h"
#include "timeline/WBalken.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <unistd.h>

namespace {

double ResidentMegabytes()
{
    size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * getpagesize() / 1e6;
}

// Times `step` as the window's thread would run it.
template <typename Step> void Measure(benchmark::State& state, uint32 modeCommand, Step step)
{
    const auto workers = static_cast<int32>(state.range(0));
    const TestProject project(ProjectSize { .workers = workers, .orders = 10 * workers });
    PrevTime = 24;
    auto* window = new CalenderWin(BRect(0, 0, 1200, 1000));
    window->Show();
    window->PostMessage(modeCommand);
    window->PostMessage('WB_A');
    kit::driver::Settle();

    window->Lock();
    for (auto _ : state) {
        const ProjectLock lock;
        step(*window->Timeline());
        window->UpdateIfNeeded();
    }
    state.counters["resident_MB"] = ResidentMegabytes();
    window->Quit();
}

void RebuildRows(benchmark::State& state, uint32 modeCommand)
{
    Measure(state, modeCommand, [](CalView& timeline) { timeline.AddWorkerBars(); });
}

void PlaceKnobs(benchmark::State& state, uint32 modeCommand)
{
    Measure(state, modeCommand, [](CalView& timeline) { timeline.ReorgAllChildren(); });
}

// A group drag moves one knob in each row of the order's workers.
void DragStep(benchmark::State& state)
{
    constexpr int kKnobsInGroup = 4;
    float distance = 5;
    Measure(state, 'LMOD', [&](CalView& timeline) {
        const std::vector<WBalken*> rows = timeline.Rows();
        for (int index = 0; index < kKnobsInGroup; ++index)
            rows[index * 8]->Knobs().at(5)->MoveBy(distance, 0);
        distance = -distance;
    });
}

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(75)->Arg(150)->Arg(300)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(RebuildRows, workers, 'LMOD')->Apply(Sizes);
BENCHMARK_CAPTURE(RebuildRows, orders, 'XMOD')->Apply(Sizes);
BENCHMARK_CAPTURE(PlaceKnobs, workers, 'LMOD')->Apply(Sizes);
BENCHMARK_CAPTURE(PlaceKnobs, orders, 'XMOD')->Apply(Sizes);
BENCHMARK(DragStep)->Apply(Sizes);

} // namespace
