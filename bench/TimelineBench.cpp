// The calendar window (see ShownCalendar.h) with a generated project of ten orders per worker. The argument is
// the number of workers. Each step includes drawing what it has changed. At 300 workers rebuilding the rows
// should stay within 50 ms and re-placing the knobs within 25 ms. A drag step moves all knobs of one order, as
// a drag with the middle button does, re-plans the order at the day it has reached and draws the rows; the drop
// is what the timeline does when the button is released: it moves the order's plan date and lays out again the
// rows with its work. "peak_MB" is the most memory that the process held during the steps.

#include "base/ProjectLock.h"
#include "bench/MutedTrace.h"
#include "bench/ProcessMemory.h"
#include "bench/ShownCalendar.h"
#include "kit/app/Message.h"
#include "model/Order.h"
#include "tests/support/TestProject.h"
#include "timeline/CalBack.h"
#include "timeline/CalView.h"
#include "timeline/CalenderWin.h"
#include "timeline/MoverView.h"
#include "timeline/Oknopf.h"
#include "timeline/WBalken.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

// The drag steps go this far and back.
constexpr int32 kDragDays = 3;

template <typename Step> void Measure(benchmark::State& state, uint32 modeCommand, Step step)
{
    const MutedTrace muted;
    const auto workers = static_cast<int32>(state.range(0));
    const TestProject project(ProjectSize { .workers = workers, .orders = 10 * workers });
    const ShownCalendar calendar(modeCommand);
    auto prepared = step(calendar.Timeline());

    ReleaseUnusedMemory();
    ResetPeakMemory();
    for (auto _ : state) {
        const ProjectLock lock;
        prepared();
        calendar.Window().UpdateIfNeeded();
    }
    state.counters["peak_MB"] = PeakMegabytes();
}

void RebuildRows(benchmark::State& state, uint32 modeCommand)
{
    Measure(state, modeCommand, [](CalView& timeline) { return [view = &timeline] { view->AddWorkerBars(); }; });
}

void PlaceKnobs(benchmark::State& state, uint32 modeCommand)
{
    Measure(state, modeCommand, [](CalView& timeline) { return [view = &timeline] { view->ReorgAllChildren(); }; });
}

struct Group {
    Order* order = nullptr;
    std::vector<std::pair<Oknopf*, BPoint>> knobs; // with where each starts
};

// The order with knobs in the most rows in view, as a user would pick one to drag.
Group GroupInView(const CalView& timeline)
{
    std::map<Order*, Group> groups;
    const BRect view = timeline.Body()->Bounds();
    for (const WBalken* row : timeline.Rows()) {
        if (!row->Frame().Intersects(view))
            continue;
        for (Oknopf* knob : row->Knobs()) {
            Group& group = groups[knob->GetOrder()];
            group.order = knob->GetOrder();
            group.knobs.emplace_back(knob, knob->Frame().LeftTop());
        }
    }
    Group widest;
    for (auto& [order, group] : groups) {
        if (order && group.knobs.size() > widest.knobs.size())
            widest = group;
    }
    return widest;
}

void GroupDragStep(benchmark::State& state)
{
    Measure(state, 'LMOD', [](CalView& timeline) {
        const float dayWidth = timeline.Geometry().DayWidth();
        return [group = GroupInView(timeline), dayWidth, away = false]() mutable {
            away = !away;
            for (const auto& [knob, start] : group.knobs)
                knob->MoveTo(start.x + (away ? kDragDays * dayWidth : 0), start.y);
            group.order->MovePlanDate(away ? kDragDays : -kDragDays);
            group.order->PruefeOrder(false);
        };
    });
}

void GroupDrop(benchmark::State& state)
{
    Measure(state, 'LMOD', [](CalView& timeline) {
        const Group group = GroupInView(timeline);
        const BRect before = group.knobs.front().first->Frame();
        return [view = &timeline, orderID = group.order->id, before,
                   distance = kDragDays * timeline.Geometry().DayWidth()]() mutable {
            const BMessage move = OrderMoveMessage(orderID, before, before.OffsetByCopy(distance, 0));
            view->MovingOrder(&move);
            distance = -distance;
        };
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
BENCHMARK(GroupDragStep)->Apply(Sizes);
BENCHMARK(GroupDrop)->Apply(Sizes);

} // namespace
