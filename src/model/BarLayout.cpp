/*
 * Computes where subjob bars snap, how they resize and what is drawn behind and between them, from
 * plain rectangles and points. Nothing here keeps state: a resize goes on when the frame from one
 * ResizeStep is passed into the next. StageHalos and StageConnectors both walk the bars from last
 * to first and pair neighbours in the list, so the vector must keep the order of the subjobs.
 */
#include "model/BarLayout.h"

#include "model/ProzBalken.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kResizeCorner = 10;
constexpr float kLeastWidth = 30;
constexpr float kLeastHeight = 20;
constexpr float kHaloMargin = 2;
constexpr float kConnectorOverlap = 2;

// Moves one edge a cell towards the mouse, the way the resize loop polls.
float StepEdge(float edge, float mouse)
{
    // A mouse up to one cell before the edge leaves it alone, while any distance past it moves it.
    // After a step back the edge still lies past the mouse, so the second test cannot undo the
    // first.
    if (mouse < edge - kPixelsPerFrameCell)
        edge -= kPixelsPerFrameCell;
    if (edge < mouse)
        edge += kPixelsPerFrameCell;
    return edge;
}

float Middle(BRect frame)
{
    return frame.top + (frame.bottom - frame.top) / 2;
}

// The first bar after `index` that is a job and passes the test, else the last job; -1 when there is no job after it.
template <typename Test> int FirstJobAfter(const std::vector<BarShape>& bars, int index, Test&& test)
{
    int last = -1;
    for (int j = index + 1; j < static_cast<int>(bars.size()); ++j) {
        if (bars[j].infoField)
            continue;
        if (test(bars[j]))
            return j;
        last = j;
    }
    return last;
}

int LastJobBefore(const std::vector<BarShape>& bars, int index)
{
    for (int j = index - 1; j >= 0; --j) {
        if (!bars[j].infoField)
            return j;
    }
    return -1;
}

} // namespace

float SnapUpToGrid(float value)
{
    // Adding zero turns the -0 of a value just below zero into 0.
    return std::ceil(value / kPixelsPerFrameCell) * kPixelsPerFrameCell + 0.0f;
}

bool InResizeCorner(BRect bounds, BPoint where)
{
    // No upper bound is tested, so a point beyond both edges counts as in the corner too.
    return where.x >= bounds.right - kResizeCorner && where.y >= bounds.bottom - kResizeCorner;
}

BRect ResizeStep(BRect frame, BPoint mouse)
{
    BRect next = frame;
    next.right = StepEdge(frame.right, mouse.x);
    next.bottom = StepEdge(frame.bottom, mouse.y);
    if (next == frame)
        return frame;
    // Only the right and bottom edges give way to the least size, so the top left corner stays
    // put.
    next.right = std::max(next.right, next.left + kLeastWidth);
    next.bottom = std::max(next.bottom, next.top + kLeastHeight);
    return next;
}

BarTextPlaces PlaceBarTexts(BRect bounds)
{
    const float width = bounds.right - bounds.left;
    const float height = bounds.bottom - bounds.top;
    // A 40 x 100 bar at the origin is written upwards: the worker starts at (10, 90) with 85
    // pixels to fill, the text at (20, 90) with 90. A square bar counts as wide.
    if (width < height) {
        const float base = bounds.bottom - 10;
        return { true, { bounds.left + 10, base }, { bounds.left + 20, base }, { bounds.left + 30, bounds.bottom - 13 },
            height - 15, height - 10 };
    }
    return { false, { 15, 10 }, { 10, 20 }, { 10, 30 }, width - 20, width - 10 };
}

std::vector<BRect> StageHalos(const std::vector<BarShape>& bars)
{
    std::vector<BRect> halos;
    // '0' sorts above '-', so two unplanned neighbours get no halo. Levels B, B, A give one halo,
    // round the two B bars.
    char highest = '0';
    for (int i = static_cast<int>(bars.size()) - 1; i >= 0; --i) {
        if (bars[i].infoField)
            continue;
        highest = std::max(highest, bars[i].level);
        if (i == 0 || bars[i - 1].level != highest)
            continue;

        const BRect& later = bars[i].frame;
        BRect halo = bars[i - 1].frame;
        // Frames (10, 10, 50, 30) and (10, 40, 60, 60) join to (10, 10, 60, 60). The margins then
        // make (8, 8, 64, 64), wider at the right and bottom.
        halo.top = std::min(halo.top, later.top);
        halo.right = std::max(halo.right, later.right);
        halo.bottom = std::max(halo.bottom, later.bottom);
        halo.InsetBy(-kHaloMargin, -kHaloMargin);
        halo.right += kHaloMargin;
        halo.bottom += kHaloMargin;
        halos.push_back(halo);
    }
    return halos;
}

std::vector<Connector> StageConnectors(const std::vector<BarShape>& bars)
{
    std::vector<Connector> connectors;
    for (int i = static_cast<int>(bars.size()) - 1; i >= 1; --i) {
        const auto any = [](const BarShape&) { return true; };
        int later = bars[i].infoField ? FirstJobAfter(bars, i, any) : i;
        const int earlier = bars[i - 1].infoField ? LastJobBefore(bars, i - 1) : i - 1;
        if (later < 0 || earlier < 0)
            continue;

        // Bars stacked in one stage connect to the next stage, not to each other.
        const BRect before = bars[earlier].frame;
        // The search starts after i and falls back to the last job there; with no job after i,
        // `later` stays as it is. For A and B stacked before C, A connects to C and so does B.
        const auto retarget = [&](auto&& differs) {
            if (const int other = FirstJobAfter(bars, i, differs); other >= 0)
                later = other;
        };
        if (bars[later].frame.left == before.left)
            retarget([&](const BarShape& bar) { return bar.frame.left != before.left; });
        if (bars[later].frame.right == before.right)
            retarget([&](const BarShape& bar) { return bar.frame.right != before.right; });

        const BRect after = bars[later].frame;
        const float yBefore = Middle(before);
        const float yAfter = Middle(after);
        // From a right edge at 50 to a left edge at 90 the line turns at 70 and ends at 92, two
        // pixels inside the later bar.
        const float xMiddle = before.right + (after.left - before.right) / 2;
        connectors.push_back({ BPoint(before.right, yBefore), BPoint(xMiddle, yBefore), BPoint(xMiddle, yAfter),
            BPoint(after.left + kConnectorOverlap, yAfter) });
    }
    return connectors;
}
