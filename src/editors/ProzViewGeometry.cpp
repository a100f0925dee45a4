/*
 * Computes bands, moves and scroll bar values from plain numbers, without keeping any state. For a
 * rubber band, BandAnchor gives the corner and FirstBand the start, and BandStep then works on the
 * band it returned last, with the same anchor.
 */
#include "editors/ProzViewGeometry.h"

#include "model/BarLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kGrid = 10;
constexpr BPoint kFirstBandSize(40, 20);
constexpr float kLeastWidth = 50;
constexpr float kLeastHeight = 30;
// The scroll bars leave this much of the view for the bars.
constexpr float kHiddenExtent = 50;

float SnapDown(float value)
{
    return (std::ceil(value / kGrid) - 1) * kGrid;
}

} // namespace

BPoint BandAnchor(BPoint press)
{
    return { SnapDown(press.x), SnapDown(press.y) };
}

BRect FirstBand(BPoint anchor)
{
    return { anchor, anchor + kFirstBandSize };
}

BRect BandStep(BRect band, BPoint anchor, BPoint mouse)
{
    const BPoint snapped(std::max(SnapUpToGrid(mouse.x), 0.0f), std::max(SnapUpToGrid(mouse.y), 0.0f));
    // With the anchor at 20, a mouse at 57 puts the right edge at 60; at 7 the left edge goes to
    // 10 and the right one stays.
    if (snapped.x < anchor.x)
        band.left = snapped.x;
    else if (snapped.x > anchor.x)
        band.right = snapped.x;
    if (snapped.y < anchor.y)
        band.top = snapped.y;
    else if (snapped.y > anchor.y)
        band.bottom = snapped.y;
    return band;
}

BRect SubjobFrameOfBand(BRect band)
{
    if (band.Width() < kLeastWidth)
        band.right = band.left + kLeastWidth;
    if (band.Height() < kLeastHeight)
        band.bottom = band.top + kLeastHeight;
    return band;
}

bool AllInside(const std::vector<BRect>& frames, BPoint step, BRect bound)
{
    return std::ranges::all_of(frames, [&](BRect frame) { return bound.Contains(frame.OffsetByCopy(step)); });
}

ScrollFit FitScrollBar(float farthestEdge, float margin, float extent)
{
    // Content up to 500 with a margin of 100 in an extent of 350 gives 600 against 300 visible:
    // proportion 0.5, range 300.
    const float content = farthestEdge + margin;
    const float visible = extent - kHiddenExtent;
    float proportion = content > 0 ? visible / content : 1;
    // Content smaller than the view would give more than 1, so the ratio is turned over: 200 in
    // 400 gives 0.5, not 2, and the range is 0.
    if (proportion > 1)
        proportion = visible > 0 ? content / visible : 1;
    return { proportion, std::max(content - visible, 0.0f) };
}
