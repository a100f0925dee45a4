// The preferences window on the headless display. Each step includes drawing what it has changed. A drag of a
// format-line tile rebuilds every tile of the line at each swap, so a rebuild of a full line of 15 tiles should stay
// well within a frame (16 ms); so should a page switch, which each redraw of the page list repeats.

#include "base/ProjectLock.h"
#include "config/ConfWin.h"
#include "config/FormatLineCodes.h"
#include "config/LFBox.h"
#include "kit/testing/InputDriver.h"
#include "settings/Prefs.h"

#include <benchmark/benchmark.h>

namespace {

ConfWin* OpenPreferences(int32 page)
{
    ConfWin* window = nullptr;
    {
        const ProjectLock lock;
        window = ConfWin::getConfWin(Prefs::getSTPrefs()->c_win_rect);
    }
    BMessage show('SW_x');
    show.AddInt32("_index", page);
    window->PostMessage(&show);
    kit::driver::Settle();
    return window;
}

void BM_FormatLineRebuild(benchmark::State& state)
{
    ConfWin* window = OpenPreferences(kFormatterPage);
    window->Lock();
    auto* editor = static_cast<LFBox*>(window->FindView("fo_box"));
    const std::string lines[] = { "T0B9BT7B8T1T2T3", "0T1T2T3T4T7T8T9" };
    int64 step = 0;
    for (auto _ : state) {
        const ProjectLock lock;
        editor->InitFormatLine(kOrderLine, lines[step++ % 2]);
        window->UpdateIfNeeded();
    }
    window->Quit();
}
BENCHMARK(BM_FormatLineRebuild)->Unit(benchmark::kMillisecond);

void BM_PageSwitch(benchmark::State& state)
{
    ConfWin* window = OpenPreferences(kGeneralPage);
    window->Lock();
    int32 page = 0;
    for (auto _ : state) {
        const ProjectLock lock;
        BMessage show('SW_x');
        show.AddInt32("_index", page);
        page = (page + 1) % kFormatterPage;
        window->WhatsUp(&show);
        window->UpdateIfNeeded();
    }
    window->Quit();
}
BENCHMARK(BM_PageSwitch)->Unit(benchmark::kMillisecond);

} // namespace
