// Drawing and presenting a busy window, and the cost of the views themselves. The argument "xvfb" says
// whether the pixels also go to an X server. A whole frame should take less than 16 ms, a small change
// well under 1 ms.

#include "kit/backend/Backend.h"
#include "kit/backend/NativeWindow.h"
#include "kit/backend/WindowPort.h"
#include "kit/backend/x11/X11Backend.h"
#include "kit/interface/View.h"
#include "kit/interface/Window.h"
#include "kit/testing/InputDriver.h"
#include "tests/support/XSession.h"

#include <benchmark/benchmark.h>

namespace {

constexpr BRect kFrame(0, 0, 1199, 799);
constexpr int kColumns = 15;
constexpr int kRows = 20;
constexpr int kRectangles = 5000;
constexpr int kTexts = 2000;

class Cell : public BView {
public:
    explicit Cell(int index)
        : BView(BRect(0, 0, 79, 39).OffsetToCopy(index % kColumns * 80, index / kColumns * 40), "cell", B_FOLLOW_NONE,
            B_WILL_DRAW)
        , fIndex(index)
    {
        SetFontSize(10);
    }

    void Draw(BRect) override
    {
        for (int number = fIndex; number < kRectangles; number += kColumns * kRows) {
            SetHighColor(number % 256, 200, 120);
            FillRect(BRect(0, 0, 19, 14).OffsetToCopy(number % 61, number % 23));
        }
        SetHighColor(0, 0, 0);
        for (int number = fIndex; number < kTexts; number += kColumns * kRows)
            DrawString("A-" + std::to_string(number), BPoint(number % 41, 10 + number % 29));
    }

private:
    const int fIndex;
};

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
    const std::unique_ptr<XvfbMirror> mirror = state.range(0) ? std::make_unique<XvfbMirror>() : nullptr;
    auto* window = new BWindow(kFrame, "bench", B_TITLED_WINDOW, 0);
    auto* ground = new BView(kFrame, "ground", B_FOLLOW_ALL, 0);
    for (int index = 0; index < kColumns * kRows; ++index)
        ground->AddChild(new Cell(index));
    window->AddChild(ground);
    window->Show();
    kit::driver::Settle();

    window->Lock();
    const std::unique_ptr<BBitmap> pixels = window->Screenshot();
    for (auto _ : state) {
        ground->Invalidate(area);
        window->UpdateIfNeeded();
        if (mirror)
            mirror->Present(*pixels, kit::PixelRect::From(area));
    }
    window->Quit();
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
BENCHMARK_CAPTURE(Redraw, SmallRectangle, BRect(90, 50, 129, 69))
    ->ArgName("xvfb")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ViewLifeCycle)->Arg(1200)->Arg(12000)->Unit(benchmark::kMillisecond);
