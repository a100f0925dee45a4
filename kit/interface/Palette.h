#pragma once

#include "kit/interface/GraphicsDefs.h"

namespace kit {

// The system colour map of B_CMAP8 bitmaps:
//
//     0 ..  31   greys from black to white (index * 255 / 31)
//    32 .. 247   a 6 x 6 x 6 cube, 32 + 36 r + 6 g + b, each step worth 51
//   248 .. 254   the light greys of the theme: 184, 200, 208, 216, 232, 240, 248
//   255          transparent (B_TRANSPARENT_MAGIC_CMAP8)

rgb_color palette_color(uint8 index);

// The nearest entry; the transparent index for B_TRANSPARENT_COLOR.
uint8 palette_index(rgb_color color);

}
