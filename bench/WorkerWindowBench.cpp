// The worker window on a generated project of 300 workers and 3000 orders: showing a worker, fields and week graph
// drawn, should take less than 20 ms; a change of one day's hours, with the worker's day table built again and the
// orders with the worker's subjobs planned again, less than 100 ms.

#include "base/ProjectLock.h"
#include "editors/ZivuvivWindow.h"
#include "kit/support/Autolock.h"
#include "kit/support/Trace.h"
#include "kit/testing/InputDriver.h"
#include "model/STOrder.h"
#include "tests/support/RecordingApp.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

namespace {

constexpr ProjectSize kSize { .workers = 300, .orders = 3000 };

// Keeps the program's trace lines out of the results while it lives.
struct QuietTrace {
    QuietTrace()
    {
        kit::SetTraceSink([](std::string_view) {});
    }
    ~QuietTrace() { kit::SetTraceSink({}); }
};

// The program, without its calendar, with the worker window open on the generated project.
class OpenWorkerWindow {
public:
    OpenWorkerWindow()
    {
        std::filesystem::create_directories(HomePath("people"));
        const ProjectLock lock;
        fWindow = new ZivuvivWindow(BRect(50, 70, 590, 352));
        fWindow->Show();
    }

    ~OpenWorkerWindow()
    {
        if (fWindow->Lock())
            fWindow->Quit();
        kit::driver::Settle();
    }

    ZivuvivWindow& Window() { return *fWindow; }

    // The row of the worker with the most subjobs.
    static int32 BusiestWorker()
    {
        const ProjectLock lock;
        const STWorker& workers = *STWorker::getSTWorker();
        std::vector<int32> jobs(workers.Workers().size());
        for (const auto& order : STOrder::getSTOrder()->Orders()) {
            for (const auto& subjob : order->subjobs) {
                const int32 row = workers.FindWorkerNrOverID(subjob->workerID);
                if (row >= 0 && row < std::ssize(jobs))
                    ++jobs[row];
            }
        }
        return static_cast<int32>(std::ranges::max_element(jobs) - jobs.begin());
    }

private:
    QuietTrace fQuiet;
    RecordingApp fApp;
    TestProject fProject { kSize };
    ZivuvivWindow* fWindow = nullptr;
};

void ShowWorker(benchmark::State& state)
{
    OpenWorkerWindow open;
    kit::driver::Settle();
    ZivuvivWindow& window = open.Window();
    int32 row = 0;
    for (auto _ : state) {
        const BAutolock windowLock(&window);
        const ProjectLock lock;
        window.ZeigeWorker(row);
        window.UpdateIfNeeded();
        row = (row + 7) % kSize.workers;
    }
}

void ChangeDayHours(benchmark::State& state)
{
    OpenWorkerWindow open;
    const int32 row = OpenWorkerWindow::BusiestWorker();
    ZivuvivWindow& window = open.Window();
    const int32 id = [&] {
        const BAutolock windowLock(&window);
        const ProjectLock lock;
        window.ZeigeWorker(row);
        return window.ShownWorker()->id;
    }();
    kit::driver::Settle();

    bool longer = false;
    for (auto _ : state) {
        BMessage change('DAYa');
        change.AddString("_value", (longer = !longer) ? "9:00" : "8:00");
        change.AddInt32("worker_id", id);
        change.AddInt32("weekday", 2);
        const BAutolock windowLock(&window);
        const ProjectLock lock;
        window.SetDaytime(&change);
    }
}

BENCHMARK(ShowWorker)->Unit(benchmark::kMillisecond);
BENCHMARK(ChangeDayHours)->Unit(benchmark::kMillisecond);

} // namespace
