#pragma once

// Where the tiles of a format line stand and what a drag of one does, without pixels, so that a test can check it.

#include "kit/interface/Rect.h"

#include <vector>

inline constexpr float kTileHeight = 17;
inline constexpr float kTilePadding = 8;
inline constexpr float kTileGap = 1;
inline constexpr float kTileTop = 1;
// How far the marker must be pulled above or below its tile to take the code out of the line.
inline constexpr float kTileRemoveDistance = 20;

// The tiles side by side from the strip's left edge, one for each text width.
std::vector<BRect> TileFrames(const std::vector<float>& textWidths);
// The x that the last tile reaches; what the strip's scroll bar has to cover.
float TileContentWidth(const std::vector<BRect>& frames);

struct StripScrolling {
    float range; // from 0
    float proportion;
};

// The scroll bar of a strip whose scroll view is `viewWidth` wide.
StripScrolling StripScrollingFor(float viewWidth, float contentWidth);

// The marker that follows the pointer during a drag: the tile's frame, one pixel taller at each end.
BRect DragMarker(BRect tile);

enum class TileMove { Stay, SwapRight, SwapLeft, Remove };

// What the marker's place asks of the dragged tile: the marker has passed its right or left neighbour's edge, or
// has been pulled clear of the strip.
TileMove TileMoveFor(BRect tile, BRect marker, bool isFirst, bool isLast);
