#pragma once

#include "kit/interface/Rect.h"

class BView;
struct _cairo;

namespace kit {

// Draws the part `rect` of a view, with its visible descendants, as vector graphics. The rectangle's
// top left corner lands on the context's origin and one pixel is one unit. The caller holds the lock
// of the view's window, if it has one; the screen is not touched.
void draw_view_tree(BView* view, BRect rect, _cairo* context);

}
