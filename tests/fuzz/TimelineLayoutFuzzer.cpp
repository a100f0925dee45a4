// Any project must lay out in every display mode without a crash, and the stacking of each row must be the one that
// comparing every pair of its knobs gives.

#include "kit/support/Trace.h"
#include "kit/testing/AlertDriver.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"
#include "timeline/KnobLayout.h"
#include "timeline/TimelineGeometry.h"
#include "timeline/WorkerJobs.h"

#include <cstdlib>

namespace {

// Beyond this a row is only laid out, not compared: the pairs grow with its square.
constexpr size_t kMaxComparedKnobs = 300;

// What stacking changes about a row, in the order of its knobs: index i in both vectors belongs to
// knob i.
struct Stacking {
    std::vector<BRect> frames;
    std::vector<bool> flags;
};

Stacking StackingOf(std::span<const KnobPlace> knobs)
{
    Stacking stacking;
    for (const KnobPlace& knob : knobs) {
        stacking.frames.push_back(knob.frame);
        stacking.flags.push_back(knob.job.subjob->overlap);
    }
    return stacking;
}

// The plain quadratic reference for StackOverlaps(). A knob moves only after it has been compared
// with all later ones, so every comparison sees frames that are still in their original place.
void StackEveryPair(const RowGrid& grid, std::span<KnobPlace> knobs)
{
    for (size_t i = 0; i < knobs.size(); i++) {
        KnobPlace& earlier = knobs[i];
        float lift = 0;
        for (const KnobPlace& later : knobs.subspan(i + 1)) {
            if (!earlier.frame.Intersects(later.frame))
                continue;
            const bool bothInside = earlier.frame.left >= grid.left && later.frame.left >= grid.left;
            const bool sameOrder = earlier.job.order == later.job.order;
            // Each intersecting pair overwrites the flags, so the last pair that touches a subjob
            // decides.
            earlier.job.subjob->overlap = later.job.subjob->overlap = !(bothInside && sameOrder);
            if (bothInside && !sameOrder)
                lift += 3;
        }
        // The lift stops 5 below the row's top. With the top at 0 and a frame's bottom at 20 the
        // room is 15, so six overlaps lift it by 15, not 18. The lower bound of 0 keeps a knob
        // from being pushed down.
        const float room = std::max(0.0f, earlier.frame.bottom - grid.bounds.top - 5);
        earlier.frame.OffsetBy(0, -std::min(lift, room));
    }
}

// Takes the layout by value, so the frames it moves are its own; the overlap flags are in the
// subjobs and outlive the call.
void CheckStacking(const RowGrid& grid, KnobLayout layout)
{
    if (layout.knobs.size() > kMaxComparedKnobs) {
        StackOverlaps(grid, layout.knobs);
        return;
    }
    const Stacking before = StackingOf(layout.knobs);
    std::vector<KnobPlace> reference = layout.knobs;
    StackEveryPair(grid, reference);
    const Stacking expected = StackingOf(reference);
    // The copied knobs point to the same subjobs, so the reference run has changed their flags.
    // Without this reset StackOverlaps() would start from the expected answer and a flag it forgot
    // to set would go unnoticed.
    for (size_t i = 0; i < layout.knobs.size(); i++)
        layout.knobs[i].job.subjob->overlap = before.flags[i];
    StackOverlaps(grid, layout.knobs);
    const Stacking stacked = StackingOf(layout.knobs);
    if (stacked.frames != expected.frames || stacked.flags != expected.flags)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnterSandbox();
    const kit::AlertDriver alerts;
    kit::SetTraceSink([](std::string_view) {});
    {
        const TestProject project({ reinterpret_cast<const char*>(data), size }, kSampleProjectDay);
        if (!project.Report().Failed()) {
            const RowGrid grid(TimelineGeometry(2026, 12, 3, 119, 1200), { 2026, 12, 1 }, BRect(0, 0, 1200, 20));
            const WorkerJobs jobs;
            for (const auto& worker : project.Workers().Workers()) {
                CheckStacking(grid, LayOutWorkerCalendar(grid, jobs.Of(worker->id)));
                CheckStacking(grid, LayOutCapacity(grid, *worker, jobs.Of(worker->id)));
            }
            for (const auto& order : project.Orders().Orders())
                LayOutOrderCalendar(grid, *order);
        }
    }
    // The project's block has ended by now, so whatever its destruction traces is still swallowed.
    kit::SetTraceSink({});
    return 0;
}
