/*
 * Answers questions about the desktop from the backend and the shared palette, and computes where
 * a window's frame fits on it.
 */
#include "kit/interface/Screen.h"

#include "kit/backend/Backend.h"
#include "kit/interface/Palette.h"

#include <algorithm>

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

BRect kit::FrameOnScreen(BRect frame, BRect screen, float titleRoom)
{
    if (screen.Contains(frame))
        return frame;
    // The upper limit is applied first, so the lower one wins when both cannot hold. Start 1900
    // with length 199 in 0 to 1919 gives 1720.
    const auto place = [](float start, float length, float low, float high) {
        return std::max(low, std::min(start, high - length));
    };
    frame.OffsetTo(place(frame.left, frame.Width(), screen.left, screen.right),
        place(frame.top, frame.Height(), screen.top + titleRoom, screen.bottom));
    return frame;
}
