// The order window on the headless display, beside the main window, with a generated project of 300
// workers and 3000 orders. Showing an order and stepping to the next should take less than 20 ms, one step
// of a bar drag with the order's re-plan and the update of the calendar's rows less than 16 ms, and opening
// the window less than 100 ms. Each step includes drawing what it has changed.

#include "base/ProjectLock.h"
#include "editors/OrderWindow.h"
#include "editors/ProzView.h"
#include "kit/testing/InputDriver.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "tests/support/TestProject.h"
#include "timeline/CalenderWin.h"

#include <benchmark/benchmark.h>

namespace {

constexpr BRect kOrderFrame(90, 50, 630, 332);

class Windows {
public:
    Windows()
    {
        PrevTime = 24;
        {
            const ProjectLock lock;
            Prefs::getSTPrefs()->o_win_rect = BRect(90, 50, 630, 448);
            calendar = new CalenderWin(BRect(0, 0, 1200, 1000));
        }
        calendar->Show();
        calendar->PostMessage('WB_A');
        order = Open();
        order->PostMessage('GROW');
        kit::driver::Settle();
    }

    ~Windows()
    {
        for (BWindow* window : { static_cast<BWindow*>(order), static_cast<BWindow*>(calendar) }) {
            if (window->Lock())
                window->Quit();
        }
    }

    static OrderWindow* Open()
    {
        OrderWindow* window;
        {
            const ProjectLock lock;
            window = new OrderWindow(kOrderFrame);
        }
        window->Show();
        return window;
    }

    // Runs the step as the windows' threads would, and draws what it changed.
    template <typename Step> void Run(benchmark::State& state, Step step)
    {
        calendar->Lock();
        order->Lock();
        for (auto _ : state) {
            const ProjectLock lock;
            step();
            order->UpdateIfNeeded();
            calendar->UpdateIfNeeded();
        }
        order->Unlock();
        calendar->Unlock();
    }

    const TestProject project { ProjectSize { .workers = 300, .orders = 3000 } };
    CalenderWin* calendar;
    OrderWindow* order;
};

void ShowOrder(benchmark::State& state)
{
    Windows windows;
    windows.Run(state, [&] { windows.order->ZeigeOrder(OrderWindow::o_ptr + 1); });
}

// The first bar moves by a cell and back, the order is re-planned, and the rows of its workers are laid
// out again, as the bar's release and the calendar's notices do it.
void DragStep(benchmark::State& state)
{
    Windows windows;
    ProzView* layout = dynamic_cast<ProzView*>(windows.order->FindView("prozv"));
    float step = 10;
    windows.Run(state, [&] {
        Order& order = *layout->LinkedOrder();
        ProzBalken& bar = *order.subjobs.front();
        bar.MoveBy(step, 0);
        bar.storedFrame = bar.Frame();
        step = -step;
        order.PruefeOrder(false);
        BMessage rows('WBRO');
        rows.AddInt32("u_order", order.id);
        for (const auto& subjob : order.subjobs) {
            rows.SetInt32("xworker", subjob->workerIndex);
            windows.calendar->MessageReceived(&rows);
        }
    });
}

void OpenWindow(benchmark::State& state)
{
    Windows windows;
    windows.order->Lock();
    windows.order->Quit();
    for (auto _ : state) {
        windows.order = Windows::Open();
        kit::driver::Settle();
        state.PauseTiming();
        windows.order->Lock();
        windows.order->Quit();
        kit::driver::Settle();
        state.ResumeTiming();
    }
    windows.order = Windows::Open();
    kit::driver::Settle();
}

} // namespace

BENCHMARK(ShowOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(DragStep)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWindow)->Unit(benchmark::kMillisecond);
