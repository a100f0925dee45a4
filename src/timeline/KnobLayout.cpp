#include "timeline/KnobLayout.h"

#include "base/Text.h"
#include "kit/support/Trace.h"
#include "model/Order.h"
#include "model/Worker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The knob of work that was due before the first shown day.
constexpr float kStubWidth = 15;
constexpr float kLiftPerOverlap = 3;
// What stays inside its row of a knob that many others have lifted.
constexpr float kMinVisibleHeight = 5;

struct Span {
    float left;
    float right;
};

int32 WholeHours(TInt time)
{
    return time / 100;
}

// The hours of four weeks. A worker without working hours is shown at the scale of a full-time one.
float MonthlyCapacity(const Worker& worker)
{
    constexpr int32 kFullTime = 160;
    const int32 hours = worker.weekHours / 25;
    return hours > 0 ? hours : kFullTime;
}

// How far into its column a day's hour rest reaches.
float RestWidth(const RowGrid& grid, const Worker& worker, const qj_calday& day)
{
    const int32 dayHours = WholeHours(worker.GetTagesStdCD(day));
    return dayHours > 0 ? WholeHours(day.hhmm) * grid.dayWidth / dayHours : 0;
}

// A day without an hour rest belongs wholly to the work that ends on it.
Span PlannedSpan(const RowGrid& grid, const Worker& worker, const ProzBalken& subjob)
{
    const auto endOfWork = [&](const qj_calday& day) {
        return grid.DayX(day) + (day.hhmm > 0 ? RestWidth(grid, worker, day) : grid.dayWidth);
    };
    return { endOfWork(subjob.beginDay), endOfWork(subjob.endDay) - 1 };
}

// However short the work, its knob can be seen.
BRect VisibleFrame(const RowGrid& grid, Span span)
{
    return grid.KnobFrame(span.left, std::max(span.left, span.right));
}

// Answers whether the earlier knob is to be lifted. Knobs cut at the left border stay in place.
bool FlagOverlap(const RowGrid& grid, const KnobPlace& earlier, const KnobPlace& later)
{
    const bool bothInside = earlier.frame.left >= grid.left && later.frame.left >= grid.left;
    const bool sameOrder = earlier.job.order == later.job.order;
    earlier.job.subjob->overlap = later.job.subjob->overlap = !(bothInside && sameOrder);
    return bothInside && !sameOrder;
}

}

KnobLayout LayOutCapacity(const RowGrid& grid, const Worker& worker, std::span<const Job> jobs)
{
    KnobLayout layout;
    const float hourWidth = grid.monthWidth / MonthlyCapacity(worker);
    float x = grid.left;
    for (const Job& job : jobs) {
        if (job.subjob->workerID != worker.id)
            continue;
        layout.hours = Add2TInt(layout.hours, job.subjob->hours);

        Span span { x, x + TInt2float(job.subjob->hours) * hourWidth - 1 };
        x = span.right + 1;
        if (span.left > grid.RightBound())
            continue;
        if (span.right > grid.RightBound())
            span.right = grid.RightBound() - 1;
        layout.knobs.push_back({ VisibleFrame(grid, span), job });
    }
    return layout;
}

KnobLayout LayOutWorkerCalendar(const RowGrid& grid, std::span<const Job> jobs)
{
    KnobLayout layout;
    for (const Job& job : jobs) {
        if (!job.order->IsRunning() || !job.subjob->IsOpen())
            continue;
        job.subjob->overlap = false;
        layout.hours = Add2TInt(layout.hours, job.subjob->hours);

        Span span = PlannedSpan(grid, *job.subjob->worker, *job.subjob);
        if (span.left < grid.left) {
            span.left = grid.left - 2;
            layout.overflowsLeft = true;
        }
        if (span.right < grid.left) {
            span.right = grid.left + kStubWidth;
            layout.overflowsLeft = true;
        }
        // Work too short for a pixel gets the width of a day.
        if (span.right <= span.left)
            span = { std::min(span.right + 1 - grid.dayWidth, span.left - 1), span.left - 1 };

        if (span.right > grid.RightBound()) {
            layout.overflowsRight = true;
            span.right = grid.RightBound() - 1;
        }
        if (span.left <= grid.RightBound())
            layout.knobs.push_back({ VisibleFrame(grid, span), job });
    }
    return layout;
}

KnobLayout LayOutOrderCalendar(const RowGrid& grid, Order& order)
{
    KnobLayout layout;
    for (int32 index = 0; index <= order.CountSubProz(); index++) {
        ProzBalken& subjob = *order.subjobs[index];
        if (!subjob.worker) {
            kit::Trace("BAD WORKER \n");
            continue;
        }
        Span span = PlannedSpan(grid, *subjob.worker, subjob);
        if (span.left < grid.left) {
            span.left = grid.left - 1;
            layout.overflowsLeft = true;
        }
        if (span.right < grid.left)
            layout.overflowsLeft = true;
        else if (span.left > grid.RightBound())
            layout.overflowsRight = true;
        else
            layout.knobs.push_back({ VisibleFrame(grid, span), { &order, index, &subjob } });
    }
    return layout;
}

void StackOverlaps(const RowGrid& grid, std::span<KnobPlace> knobs)
{
    // A crowded row has thousands of pairs, too many to write one by one.
    std::string trace;
    for (size_t i = 0; i < knobs.size(); i++) {
        KnobPlace& earlier = knobs[i];
        float lift = 0;
        for (const KnobPlace& later : knobs.subspan(i + 1)) {
            if (!earlier.frame.Intersects(later.frame) || !FlagOverlap(grid, earlier, later))
                continue;
            trace += StringPrintf("   Draw 2 OKnopfs (%p|%p)\n  und Invalidate:\n",
                static_cast<void*>(earlier.job.subjob), static_cast<void*>(later.job.subjob));
            lift += kLiftPerOverlap;
        }
        const float room = std::max(0.0f, earlier.frame.bottom - grid.bounds.top - kMinVisibleHeight);
        earlier.frame.OffsetBy(0, -std::min(lift, room));
    }
    kit::Trace("%s", trace.c_str());
}

void PackInBeginOrder(std::span<BRect> frames)
{
    std::vector<size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](size_t index) { return frames[index].left; });
    for (size_t i = 1; i < order.size(); i++)
        frames[order[i]].OffsetTo(frames[order[i - 1]].right + 1, RowGrid::VInSet);
}

TInt ResizedHours(TInt hours, float oldWidth, float newWidth)
{
    constexpr double kMaxHours = 9999;
    // Keeps an exact result from being rounded up for the error of the division.
    constexpr double kTolerance = 1e-4;
    const double scaled = std::max(1, WholeHours(hours)) * double { newWidth } / std::max(1.0f, oldWidth);
    return static_cast<TInt>(std::clamp(std::ceil(scaled - kTolerance), 1.0, kMaxHours)) * 100;
}
