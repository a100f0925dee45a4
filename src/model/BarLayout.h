#pragma once

// Where the subjob bars of the order window go when they are moved and resized, where their texts
// stand, and how the stages of an order are tied together, computed without any view. Coordinates
// are pixels of the layout view; files keep them in cells of kPixelsPerFrameCell.

#include "kit/interface/Point.h"
#include "kit/interface/Rect.h"

#include <array>
#include <vector>

// The next multiple of the grid at or above the value: where a moved bar's left and top edge go, and
// what the project file keeps of any edge.
float SnapUpToGrid(float value);

// A press this close to both the right and the bottom edge resizes the bar instead of moving it.
bool InResizeCorner(BRect bounds, BPoint where);

// One poll of a resize. The right and bottom edges follow the mouse by at most one cell; once an
// edge has moved, the bar keeps the least size of 30 x 20 pixels.
BRect ResizeStep(BRect frame, BPoint mouse);

// The three texts of a bar: its worker, its text and its hours, each at its baseline start. A bar
// taller than wide writes them upwards.
struct BarTextPlaces {
    bool rotated;
    BPoint worker;
    BPoint text;
    BPoint hours;
    float workerWidth; // the most that the text may take
    float textWidth;
};

BarTextPlaces PlaceBarTexts(BRect bounds);

// What the stage halos and connectors need of a subjob, in the order's subjob order.
struct BarShape {
    BRect frame;
    char level; // '-' until planned, then 'A' for the last stage, 'B' for the one before ...
    bool infoField;
};

// The light rectangles behind each pair of neighbouring bars of one stage.
std::vector<BRect> StageHalos(const std::vector<BarShape>& bars);

// The lines from each bar to the bar of the next stage: out of the earlier bar's right edge, down or
// up half-way between them, and into the later bar's left edge. Info fields take no part.
using Connector = std::array<BPoint, 4>;
std::vector<Connector> StageConnectors(const std::vector<BarShape>& bars);
