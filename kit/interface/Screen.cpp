#include "kit/interface/Screen.h"

#include "kit/backend/Backend.h"
#include "kit/interface/Palette.h"

using kit::Backend;
using kit::palette_color;
using kit::palette_index;

BScreen::BScreen(const BWindow*) { }

BRect BScreen::Frame() const
{
    return Backend::Get().ScreenFrame();
}

uint8 BScreen::IndexForColor(rgb_color color) const
{
    return palette_index(color);
}

rgb_color BScreen::ColorForIndex(uint8 index) const
{
    return palette_color(index);
}
