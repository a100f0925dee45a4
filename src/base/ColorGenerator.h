#pragma once

#include "kit/interface/GraphicsDefs.h"

enum ColorPalette : int32 {
    kPaletteStrong = 1,
    kPalettePale = 2,
    kPaletteGreyBlue = 3,
    kPaletteRandom = 4,
};

constexpr int32 kResetColors = 0;
constexpr int32 kNextColor = 20;

// Sets `color` to that of item `index` of `count`, or leaves it when count is below 1. With the
// flag kResetColors it only restarts the generator, which then repeats its sequence. Every thread
// has a generator of its own.
void getXcolor(rgb_color& color, int32 index, int32 count, int32 palette, int32 flag);
