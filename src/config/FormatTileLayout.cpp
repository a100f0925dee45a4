/*
 * Computes tile frames, scroll bar values and the outcome of a drag from plain numbers, without
 * touching a view or keeping state.
 */
#include "config/FormatTileLayout.h"

#include <algorithm>
#include <cmath>

std::vector<BRect> TileFrames(const std::vector<float>& textWidths)
{
    std::vector<BRect> frames;
    float left = 0;
    for (const float width : textWidths) {
        // A text width of 20.3 is rounded up to 21 and padded to 29, so the frame runs from 0 to
        // 29. The right edge belongs to the tile, so the next one starts at 31.
        const BRect frame(left, kTileTop, left + std::ceil(width) + kTilePadding, kTileTop + kTileHeight);
        frames.push_back(frame);
        left = frame.right + 1 + kTileGap;
    }
    return frames;
}

float TileContentWidth(const std::vector<BRect>& frames)
{
    return frames.empty() ? 0 : frames.back().right + 1 + kTileGap;
}

StripScrolling StripScrollingFor(float viewWidth, float contentWidth)
{
    const float visible = viewWidth - 10;
    const float range = std::max(contentWidth - visible, 0.0f);
    if (contentWidth <= 0 || visible <= 0)
        return { range, 1 };
    const float proportion = visible / contentWidth;
    return { range, proportion > 1 ? 1 / proportion : proportion };
}

BRect DragMarker(BRect tile)
{
    return tile.InsetByCopy(0, -1);
}

TileMove TileMoveFor(BRect tile, BRect marker, bool isFirst, bool isLast)
{
    // Tested first, so a marker pulled clear of the strip removes the tile even when it has also
    // moved sideways.
    if (marker.top > tile.bottom + kTileRemoveDistance || marker.bottom < tile.top - kTileRemoveDistance)
        return TileMove::Remove;
    if (tile.right < marker.left && !isLast)
        return TileMove::SwapRight;
    if (tile.left > marker.right && !isFirst)
        return TileMove::SwapLeft;
    return TileMove::Stay;
}
