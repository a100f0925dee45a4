// The card window's day pages on the generated project of 300 workers and 3000 orders, with the main window showing
// 24 months. Adding 30 days to one worker's off-days, with the re-plan of the orders and the timeline's new layout,
// should stay within 100 ms; the page's pause of 100 ms, which only orders its announcement, is not counted.
// Drawing the year calendar should stay within 10 ms.

#include "base/ProjectLock.h"
#include "config/ECalView.h"
#include "kit/interface/Window.h"
#include "kit/support/Autolock.h"
#include "kit/testing/InputDriver.h"
#include "settings/Settings.h"
#include "tests/support/TestProject.h"
#include "timeline/CalView.h"
#include "timeline/CalenderWin.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32 kWorkerRow = 150;
constexpr ProjectSize kProjectSize { .workers = 300, .orders = 3000 };

void AddOffDayRange(benchmark::State& state)
{
    const TestProject project(kProjectSize);
    PrevTime = 24;
    auto* window = new CalenderWin(BRect(0, 0, 1200, 1000));
    window->Show();
    window->PostMessage('LMOD');
    window->PostMessage('WB_A');
    kit::driver::Settle();

    BMessage range('Wulb');
    range.AddString("udayA", "2027/02/01");
    range.AddString("udayB", "2027/03/02");
    range.AddString("udayC", "XMV_HDY");
    std::vector<qj_calday> before;
    {
        const ProjectLock lock;
        Worker& worker = *project.Workers().GetWorker(kWorkerRow);
        // The yearly limit would stop the run with its alert.
        worker.maxHdy = 120;
        before = worker.uDays;
    }

    window->Lock();
    int64 added = 0;
    for (auto _ : state) {
        const ProjectLock lock;
        Worker& worker = *project.Workers().GetWorker(kWorkerRow);
        worker.AddUdays(&range, false);
        project.Orders().CheckAllOrders();
        window->Timeline()->ReorgAllChildren();
        window->UpdateIfNeeded();

        state.PauseTiming();
        added += static_cast<int64>(worker.uDays.size() - before.size());
        worker.uDays = before;
        worker.AllDaysTable();
        state.ResumeTiming();
    }
    state.counters["days_added"] = benchmark::Counter(static_cast<double>(added), benchmark::Counter::kAvgIterations);
    window->Quit();
}

// The view as the off-days page shows it, 522 x 310, for a worker with days of every kind.
void DrawYearCalendar(benchmark::State& state)
{
    const TestProject project(kProjectSize);
    {
        const ProjectLock lock;
        Worker& worker = *project.Workers().GetWorker(kWorkerRow);
        for (qj_calday day { 2026, 1, 5 }; day.year == 2026; CDayAddDays(day, 3))
            (day.day % 2 ? worker.uDays : worker.iDays).push_back(day);
        worker.sDays = { { 2026, 3, 3 }, { 2026, 6, 6 } };
    }
    auto* window = new BWindow(BRect(100, 100, 623, 411), "year", B_TITLED_WINDOW, 0);
    auto* calendar = new ECalView(BRect(0, 0, 522, 310), "ecal", -1, ECalView::kOffDays);
    window->AddChild(calendar);
    window->Show();
    {
        const BAutolock lock(window);
        const ProjectLock projectLock;
        calendar->SetWorker(kWorkerRow);
    }
    kit::driver::Settle();

    window->Lock();
    for (auto _ : state) {
        const ProjectLock lock;
        calendar->Invalidate();
        window->UpdateIfNeeded();
    }
    window->Quit();
}

BENCHMARK(AddOffDayRange)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawYearCalendar)->Unit(benchmark::kMillisecond);

} // namespace
