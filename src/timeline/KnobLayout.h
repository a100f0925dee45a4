#pragma once

// Where the knobs of a row go in each display mode, computed without any view.

#include "base/TInt.h"
#include "timeline/RowGrid.h"
#include "timeline/WorkerJobs.h"

#include <span>
#include <vector>

class Worker;

struct KnobPlace {
    BRect frame;
    Job job;
};

struct KnobLayout {
    std::vector<KnobPlace> knobs;
    TInt hours = 0; // of a worker's subjobs, shown or not
    bool overflowsLeft = false; // some work lies before the first shown day
    bool overflowsRight = false;
};

// Worker capacity: all the worker's subjobs end to end, four weeks of work to a month column.
KnobLayout LayOutCapacity(const RowGrid& grid, const Worker& worker, std::span<const Job> jobs);

// Worker calendar: the worker's open subjobs of running orders, over their planned days.
KnobLayout LayOutWorkerCalendar(const RowGrid& grid, std::span<const Job> jobs);

// Order calendar: all the order's subjobs over their planned days.
KnobLayout LayOutOrderCalendar(const RowGrid& grid, Order& order);

// Sets the overlap flag of subjobs whose knobs meet a knob of another order, and lifts the earlier
// knob of each such pair a little so that it shows behind the later one. The knobs are those of one
// row, which share their top and bottom. A sweep over their left edges does this in n log n steps,
// however many of them meet, and the trace names only the first few pairs.
void StackOverlaps(const RowGrid& grid, std::span<KnobPlace> knobs);

// Moves the frames into a chain without gaps that starts where the earliest one is.
void PackInBeginOrder(std::span<BRect> frames);

// The whole hours, at least one, of a subjob whose knob was stretched or shrunk.
TInt ResizedHours(TInt hours, float oldWidth, float newWidth);
