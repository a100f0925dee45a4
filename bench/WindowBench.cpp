// Drawing and presenting the calendar window (see ShownCalendar.h) with 300 workers and 3000 orders, and the
// cost of the views themselves. The argument "xvfb" says whether the pixels also go to an X server. A whole
// frame should take less than 16 ms, a small change well under 1 ms.

#include "base/ProjectLock.h"
#include "bench/MutedTrace.h"
#include "bench/ShownCalendar.h"
#include "kit/backend/Backend.h"
#include "kit/backend/NativeWindow.h"
#include "kit/backend/WindowPort.h"
#include "kit/backend/x11/X11Backend.h"
#include "kit/interface/View.h"
#include "kit/interface/Window.h"
#include "kit/testing/InputDriver.h"
#include "tests/support/TestProject.h"
#include "tests/support/XSession.h"
#include "timeline/CalenderWin.h"

#include <benchmark/benchmark.h>

namespace {

constexpr BRect kFrame(0, 0, 1399, 999);

// A process has one backend, and a benchmark's is headless; so the X11 window is made here, beside it.
class XvfbMirror {
public:
    void Present(const BBitmap& pixels, kit::PixelRect part)
    {
        const kit::PixelView view { static_cast<const uint8*>(pixels.Bits()), pixels.Columns(), pixels.Rows(),
            pixels.BytesPerRow() };
        fNative->Present(view, { &part, 1 });
        fNative->Serve();
        fNative->Sync();
    }

private:
    XSession fSession { XSession::Manager::Absent };
    std::shared_ptr<kit::WindowPort> fPort = std::make_shared<kit::WindowPort>(
        BMessenger(), kit::WindowState { .frame = kFrame, .title = "bench", .isVisible = true }, [] {});
    std::unique_ptr<kit::Backend> fBackend { kit::OpenX11Backend() };
    std::unique_ptr<kit::NativeWindow> fNative = fBackend->CreateWindow(*fPort);
};

void Redraw(benchmark::State& state, BRect area)
{
    const MutedTrace muted;
    const std::unique_ptr<XvfbMirror> mirror = state.range(0) ? std::make_unique<XvfbMirror>() : nullptr;
    const TestProject project(ProjectSize { .workers = 300, .orders = 3000 });
    const ShownCalendar calendar('LMOD');
    CalenderWin& window = calendar.Window();

    const std::unique_ptr<BBitmap> pixels = window.Screenshot();
    for (auto _ : state) {
        const ProjectLock lock;
        for (int32 index = 0; BView* view = window.ChildAt(index); ++index)
            view->Invalidate(area.OffsetByCopy(-view->Frame().left, -view->Frame().top));
        window.UpdateIfNeeded();
        if (mirror)
            mirror->Present(*pixels, kit::PixelRect::From(area));
    }
}

// Rows of 60 views each are made, added, drawn, moved and deleted.
void ViewLifeCycle(benchmark::State& state)
{
    constexpr int kPerRow = 60;
    auto* window = new BWindow(kFrame, "bench", B_TITLED_WINDOW, 0);
    window->Lock();
    for (auto _ : state) {
        for (int top = 0; top < state.range(0) / kPerRow * 30; top += 30) {
            auto* row = new BView(BRect(0, top, 1199, top + 29), "row", B_FOLLOW_NONE, B_WILL_DRAW);
            window->AddChild(row);
            for (int left = 0; left < kPerRow * 20; left += 20)
                row->AddChild(new BView(BRect(left, 4, left + 14, 24), "knob", B_FOLLOW_NONE, B_WILL_DRAW));
        }
        window->UpdateIfNeeded();
        while (BView* row = window->ChildAt(0)) {
            while (BView* knob = row->ChildAt(0)) {
                knob->MoveBy(3, 0);
                delete knob;
            }
            delete row;
        }
    }
    window->Quit();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["bytes_per_view"] = sizeof(BView);
}

}

BENCHMARK_CAPTURE(Redraw, WholeWindow, kFrame)->ArgName("xvfb")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redraw, SmallRectangle, BRect(400, 300, 439, 319))
    ->ArgName("xvfb")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ViewLifeCycle)->Arg(1200)->Arg(12000)->Unit(benchmark::kMillisecond);
