#pragma once

// The pixel arithmetic of the order window's layout view, computed without any view: the rubber band
// that asks for a new subjob, the move of all bars, and the fitting of the scroll bars.

#include "kit/interface/Point.h"
#include "kit/interface/Rect.h"

#include <vector>

// The corner of a rubber band: the press snapped down onto the grid, one cell before it when it lies on
// a grid line, so that a press at 25 and one at 20 give 20 and 10.
BPoint BandAnchor(BPoint press);

// The band before the mouse has moved.
BRect FirstBand(BPoint anchor);

// One poll of the band: the mouse snapped up onto the grid, and never left of or above the view,
// moves the edge on its side of the anchor. An edge left behind stays where it is.
BRect BandStep(BRect band, BPoint anchor, BPoint mouse);

// A new subjob is at least 50 x 30 pixels.
BRect SubjobFrameOfBand(BRect band);

// Whether every frame moved by the step stays inside the bound.
bool AllInside(const std::vector<BRect>& frames, BPoint step, BRect bound);

// A scroll bar over content that reaches `farthestEdge`, with `margin` beyond it, in a view `extent` wide
// or high. The bar's proportion, and its range, which runs from 0.
struct ScrollFit {
    float proportion;
    float range;
};

ScrollFit FitScrollBar(float farthestEdge, float margin, float extent);
