// The statistics window on the generated project of 300 workers and 3000 orders: gathering the chart data should
// stay within 50 ms, drawing any chart at the size that the chart view has in a window of the default size within
// 30 ms, and the look-up of a click within 1 ms.

#include "base/ProjectLock.h"
#include "kit/interface/Bitmap.h"
#include "kit/interface/ListView.h"
#include "kit/interface/StringItem.h"
#include "kit/interface/View.h"
#include "kit/support/Trace.h"
#include "settings/Labels.h"
#include "stats/ChartData.h"
#include "stats/TartChart.h"
#include "stats/TartView.h"
#include "tests/support/TestProject.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr ProjectSize kProject { .workers = 300, .orders = 3000 };
// The chart view of a window of 550 x 320.
constexpr BRect kChartBounds(0, 0, 370, 278);

// The pie charts trace every piece too small to draw, and here that is most of them.
class QuietTraces {
public:
    QuietTraces()
    {
        kit::SetTraceSink([](std::string_view) {});
    }
    ~QuietTraces() { kit::SetTraceSink({}); }
};

void GatherChartData(benchmark::State& state)
{
    const QuietTraces quiet;
    const TestProject project(kProject);
    ChartData data;
    for (auto _ : state) {
        const ProjectLock lock;
        data.Gather(ChartFont());
    }
    state.counters["pieces"] = static_cast<double>(data.w_pieces.size() + data.j_pieces.size());
}

void DrawChart(benchmark::State& state)
{
    const QuietTraces quiet;
    const auto chart = static_cast<int32>(state.range(0));
    const TestProject project(kProject);
    ChartData data;
    {
        const ProjectLock lock;
        data.Gather(ChartFont());
    }

    BBitmap bitmap(kChartBounds, B_RGB32, true);
    auto* view = new BView(kChartBounds, "TartsWin", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    bitmap.AddChild(view);
    bitmap.Lock();
    const ChartTitle title { "Generated", Tr(statsmsg, 3 + chart), " 2026/12/28  12:00" };
    for (auto _ : state) {
        const ProjectLock lock;
        ChartCanvas canvas(kChartBounds, TartView::kViewColor);
        ChartLinks links;
        TartChart(data, canvas, links).Draw(chart, &title);
        canvas.Paint(*view);
        view->Sync();
    }
    bitmap.Unlock();
    state.SetLabel(Tr(statsmsg, 3 + chart));
}

// A click on a subjob box of the first worker: the areas are walked, and the selections posted.
void ClickLookUp(benchmark::State& state)
{
    const QuietTraces quiet;
    const TestProject project(kProject);
    BListView list(BRect(0, 0, 100, 300), "gedoens");
    std::vector<std::unique_ptr<BStringItem>> items;
    for (int32 entry = 0; entry <= kChartLastEntry; ++entry) {
        items.push_back(std::make_unique<BStringItem>(Tr(statsmsg, 3 + entry)));
        list.AddItem(items.back().get());
    }

    const ProjectLock lock;
    TartView view(kChartBounds, &list);
    view.gra_mod = kChartWorkerSubjobs;
    view.ComposeChart(view.Bounds());
    BPoint where;
    for (const TartLnk& link : view.Links()) {
        if (link.subjob.Get()) {
            where = BPoint((link.area.left + link.area.right) / 2, (link.area.top + link.area.bottom) / 2);
            break;
        }
    }
    for (auto _ : state)
        view.MouseClick(where);
    state.counters["areas"] = static_cast<double>(view.Links().size());
    list.MakeEmpty();
}

} // namespace

BENCHMARK(GatherChartData)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawChart)->DenseRange(0, kChartLastEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(ClickLookUp)->Unit(benchmark::kMicrosecond);
