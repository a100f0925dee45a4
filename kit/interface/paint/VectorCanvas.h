#pragma once

#include "kit/interface/paint/DrawCommand.h"

#include <cairo.h>

namespace kit {

// Carries out a drawing command in a Cairo context, for printing: shapes stay curves and text stays
// text. Patterns become an even mix of their colours, and the modes that paper cannot do exactly get
// the nearest thing it can.
void DrawAsVectors(cairo_t* context, const DrawCommand& command);

// Narrows the context's clip.
void ClipToRegion(cairo_t* context, const BRegion& region);

}
