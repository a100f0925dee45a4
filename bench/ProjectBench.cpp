// Loading, saving and planning generated projects at 1, 4 and 16 times 75 workers and 750 orders of
// four subjobs. "growth" is the time divided by that of the smallest size, "peak_MB" the most memory
// that the process held during the benchmark.

#include "model/ProjectFile.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <unistd.h>

namespace {

using Step = std::function<void()>;

// Keeps the program's trace lines out of the results.
class MutedOutput {
public:
    MutedOutput()
    {
        const int null = open("/dev/null", O_WRONLY);
        Redirect(null);
        close(null);
    }

    ~MutedOutput()
    {
        Redirect(fOriginal);
        close(fOriginal);
    }

private:
    static void Redirect(int descriptor)
    {
        fflush(stdout);
        dup2(descriptor, STDOUT_FILENO);
    }

    const int fOriginal = dup(STDOUT_FILENO);
};

void ResetPeakMemory()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    double kilobytes = 0;
    while (status >> word && word != "VmHWM:") { }
    status >> kilobytes;
    return kilobytes / 1024;
}

std::string FilePath()
{
    return SandboxPath("Generated.hvn");
}

STOrder& Orders()
{
    return *STOrder::getSTOrder();
}

// Times `step` alone; `prepare` brings the project back to where the step starts.
void ProjectStep(benchmark::State& state, const Step& prepare, const Step& step)
{
    static double smallestTime = 0;
    const auto scale = static_cast<int32>(state.range(0));
    const MutedOutput muted;
    ResetPeakMemory();
    const TestProject project(ProjectSize { .workers = 75 * scale, .orders = 750 * scale });
    SaveProject(FilePath());

    clock_t spent = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        const clock_t start = clock();
        step();
        spent += clock() - start;
    }

    const double time = static_cast<double>(spent) / state.iterations();
    if (scale == 1)
        smallestTime = time;
    if (smallestTime > 0)
        state.counters["growth"] = time / smallestTime;
    state.counters["peak_MB"] = PeakMegabytes();
}

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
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

BENCHMARK_CAPTURE(ProjectStep, Load, CloseProject, Load)->Apply(Sizes);
BENCHMARK_CAPTURE(ProjectStep, Save, Nothing, Save)->Apply(Sizes);
BENCHMARK_CAPTURE(ProjectStep, CheckAllOrders, Nothing, Check)->Apply(Sizes);
BENCHMARK_CAPTURE(ProjectStep, OptimiserF1, Undo, OneDayPass)->Apply(Sizes);
BENCHMARK_CAPTURE(ProjectStep, OptimiserF2, Undo, EarliestDayPass)->Apply(Sizes);
BENCHMARK_CAPTURE(ProjectStep, OptimiserUndo, EarliestDayPass, Undo)->Apply(Sizes);

} // namespace
