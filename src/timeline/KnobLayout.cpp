#include "timeline/KnobLayout.h"

#include "base/Text.h"
#include "kit/support/Trace.h"
#include "model/Order.h"
#include "model/Worker.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <map>
#include <numeric>
#include <queue>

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

// Knobs cut at the left border stay in place.
bool IsInside(const RowGrid& grid, const KnobPlace& knob)
{
    return knob.frame.left >= grid.left;
}

// A pair of knobs that meet lifts the earlier one when both lie inside and belong to different orders.
bool LiftsEarlier(const RowGrid& grid, const KnobPlace& earlier, const KnobPlace& later)
{
    return IsInside(grid, earlier) && IsInside(grid, later) && earlier.job.order != later.job.order;
}

// The knobs of a row share their top and bottom edges, so two of them meet when their spans share an x. A knob
// whose frame is empty or not finite meets none.
bool CanMeet(const KnobPlace& knob)
{
    const BRect& frame = knob.frame;
    return frame.IsValid() && std::isfinite(frame.left) && std::isfinite(frame.right);
}

// Counts of the items added so far, summed over a prefix of the ranks.
class RankCounts {
public:
    explicit RankCounts(size_t ranks)
        : fTree(ranks + 1)
    {
    }

    void Add(size_t rank)
    {
        for (size_t i = rank + 1; i < fTree.size(); i += i & -i)
            fTree[i]++;
    }

    // Of the ranks below `end`.
    int64 Below(size_t end) const
    {
        int64 sum = 0;
        for (size_t i = end; i > 0; i -= i & -i)
            sum += fTree[i];
        return sum;
    }

private:
    std::vector<int64> fTree;
};

// For each member, adds `sign` times the number of later members whose frames meet it. Members are indices into
// the row, in row order. A later frame misses this one when it begins right of it or ends left of it, and
// the two cases exclude each other, so the count is a difference of two prefix counts.
void CountLaterMeetings(
    std::span<const KnobPlace> knobs, std::span<const size_t> members, int64 sign, std::vector<int64>& counts)
{
    std::vector<float> edges;
    for (size_t index : members)
        edges.insert(edges.end(), { knobs[index].frame.left, knobs[index].frame.right });
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    const auto rankOf
        = [&](float x) { return static_cast<size_t>(std::ranges::lower_bound(edges, x) - edges.begin()); };
    const auto ranksUpTo
        = [&](float x) { return static_cast<size_t>(std::ranges::upper_bound(edges, x) - edges.begin()); };

    RankCounts lefts(edges.size());
    RankCounts rights(edges.size());
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        const BRect& frame = knobs[*member].frame;
        counts[*member] += sign * (lefts.Below(ranksUpTo(frame.right)) - rights.Below(rankOf(frame.left)));
        lefts.Add(rankOf(frame.left));
        rights.Add(rankOf(frame.right));
    }
}

// The highest item of a range of places.
class RangeMaximum {
public:
    explicit RangeMaximum(std::vector<int64> items)
        : fSize(items.size())
        , fTree(2 * items.size(), -1)
    {
        std::ranges::copy(items, fTree.begin() + fSize);
        for (size_t i = fSize; i-- > 1;)
            fTree[i] = std::max(fTree[2 * i], fTree[2 * i + 1]);
    }

    // Of the places from `begin` to before `end`; -1 for none.
    int64 Of(size_t begin, size_t end) const
    {
        int64 highest = -1;
        for (begin += fSize, end += fSize; begin < end; begin /= 2, end /= 2) {
            if (begin & 1)
                highest = std::max(highest, fTree[begin++]);
            if (end & 1)
                highest = std::max(highest, fTree[--end]);
        }
        return highest;
    }

private:
    size_t fSize;
    std::vector<int64> fTree;
};

// For each knob, the last other knob in row order that meets it, or -1. Of all the pairs that a knob is part of,
// the one with that knob is compared last, so it has the last word on the knob's overlap flag. The sweep goes
// over the knobs by their left edge: those met before one begins and still open reach over its left edge, those
// that begin within its span come after it in that order.
std::vector<int64> LastPartners(std::span<const KnobPlace> knobs, std::span<const size_t> meeting)
{
    std::vector<size_t> byLeft(meeting.begin(), meeting.end());
    std::ranges::stable_sort(byLeft, {}, [&](size_t index) { return knobs[index].frame.left; });
    std::vector<float> lefts;
    std::vector<int64> indices;
    for (size_t index : byLeft) {
        lefts.push_back(knobs[index].frame.left);
        indices.push_back(static_cast<int64>(index));
    }
    const RangeMaximum beginningWithin(indices);

    std::vector<int64> partners(knobs.size(), -1);
    std::priority_queue<std::pair<size_t, float>> open; // index and right edge of knobs met so far
    for (size_t place = 0; place < byLeft.size(); ++place) {
        const BRect& frame = knobs[byLeft[place]].frame;
        while (!open.empty() && open.top().second < frame.left)
            open.pop();
        const size_t end = std::ranges::upper_bound(lefts, frame.right) - lefts.begin();
        int64 partner = beginningWithin.Of(place + 1, end);
        if (!open.empty())
            partner = std::max(partner, static_cast<int64>(open.top().first));
        partners[byLeft[place]] = partner;
        open.emplace(byLeft[place], frame.right);
    }
    return partners;
}

// Sets the overlap flags as comparing every pair in row order would leave them: a pair of knobs that meet sets
// both flags, and clears them when both lie inside and belong to one order. Knobs may share a subjob, so the
// flags are written in the order of the pairs that have the last word on them.
void FlagOverlaps(const RowGrid& grid, std::span<const KnobPlace> knobs, std::span<const size_t> meeting)
{
    const std::vector<int64> partners = LastPartners(knobs, meeting);
    struct Write {
        std::pair<size_t, size_t> pair;
        size_t knob;
        bool overlap;
    };
    std::vector<Write> writes;
    for (size_t index : meeting) {
        if (partners[index] < 0)
            continue;
        const auto partner = static_cast<size_t>(partners[index]);
        const KnobPlace& earlier = knobs[std::min(index, partner)];
        const KnobPlace& later = knobs[std::max(index, partner)];
        const bool sameOrderInside
            = IsInside(grid, earlier) && IsInside(grid, later) && earlier.job.order == later.job.order;
        writes.push_back({ std::minmax(index, partner), index, !sameOrderInside });
    }
    std::ranges::stable_sort(writes, {}, &Write::pair);
    for (const Write& write : writes)
        knobs[write.knob].job.subjob->overlap = write.overlap;
}

// The pairs that lift a knob, as the trace has always shown them, but only the first few: a crowded row has
// millions of them.
void TraceLiftingPairs(const RowGrid& grid, std::span<const KnobPlace> knobs, std::span<const int64> lifts)
{
    constexpr int64 kMaxTracedPairs = 10;
    int64 traced = 0;
    for (size_t i = 0; i < knobs.size() && traced < kMaxTracedPairs; i++) {
        for (size_t j = i + 1; lifts[i] > 0 && j < knobs.size() && traced < kMaxTracedPairs; j++) {
            if (!CanMeet(knobs[j]) || !knobs[i].frame.Intersects(knobs[j].frame)
                || !LiftsEarlier(grid, knobs[i], knobs[j]))
                continue;
            kit::Trace("   Draw 2 OKnopfs (%p|%p)\n  und Invalidate:\n", static_cast<void*>(knobs[i].job.subjob),
                static_cast<void*>(knobs[j].job.subjob));
            traced++;
        }
    }
    const int64 pairs = std::accumulate(lifts.begin(), lifts.end(), int64 { 0 });
    if (pairs > traced)
        kit::Trace("   ... and %lld more pairs of OKnopfs\n", static_cast<long long>(pairs - traced));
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
    std::vector<size_t> meeting;
    for (size_t index = 0; index < knobs.size(); index++) {
        if (CanMeet(knobs[index]))
            meeting.push_back(index);
    }
    assert(std::ranges::all_of(meeting, [&](size_t index) {
        return knobs[index].frame.top == knobs[meeting.front()].frame.top
            && knobs[index].frame.bottom == knobs[meeting.front()].frame.bottom;
    }) && "the knobs of a row share their top and bottom");
    FlagOverlaps(grid, knobs, meeting);

    // A knob is lifted for each later knob of another order that it meets, both inside. That is the count of all
    // such later knobs inside less the count of those of its own order.
    std::vector<size_t> inside;
    std::map<const Order*, std::vector<size_t>> insideByOrder;
    for (size_t index : meeting) {
        if (!IsInside(grid, knobs[index]))
            continue;
        inside.push_back(index);
        insideByOrder[knobs[index].job.order].push_back(index);
    }
    std::vector<int64> lifts(knobs.size(), 0);
    CountLaterMeetings(knobs, inside, 1, lifts);
    for (const auto& [order, members] : insideByOrder)
        CountLaterMeetings(knobs, members, -1, lifts);
    TraceLiftingPairs(grid, knobs, lifts);

    for (size_t index = 0; index < knobs.size(); index++) {
        KnobPlace& knob = knobs[index];
        const float lift = static_cast<float>(lifts[index]) * kLiftPerOverlap;
        const float room = std::max(0.0f, knob.frame.bottom - grid.bounds.top - kMinVisibleHeight);
        knob.frame.OffsetBy(0, -std::min(lift, room));
    }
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
