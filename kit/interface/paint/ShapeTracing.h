#pragma once

#include "kit/interface/PixelRect.h"
#include "kit/interface/paint/DrawCommand.h"

#include <cairo.h>

namespace kit {

// Every pixel that the shape can touch when it is moved by `origin`.
PixelRect ShapeExtent(const Shape& shape, BPoint origin, float penSize);

// Fills or strokes the shape with the context's source. In the context the pixel (x, y) is the square
// from (x, y) to (x + 1, y + 1); a filled shape covers what its one-pixel outline would.
void PaintShape(cairo_t* context, const Shape& shape, BPoint origin, float penSize);

}
