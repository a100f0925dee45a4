#pragma once

#include "kit/interface/GraphicsDefs.h"
#include "kit/interface/Rect.h"

class BWindow;

// The desktop; 1920 x 1080 pixels when there is no display.
class BScreen {
public:
    explicit BScreen(const BWindow* window = nullptr);

    BRect Frame() const;
    uint8 IndexForColor(rgb_color color) const;
    rgb_color ColorForIndex(uint8 index) const;
};

namespace kit {

// Where a window with this frame (its content) goes when it appears: a frame that lies on the screen stays; any other
// is moved, as little as it takes, onto the screen with `titleRoom` above it for the window manager's title bar. A
// window larger than the screen keeps its left and top edges on it. Frames stored on a larger screen or another
// monitor would otherwise open where nobody can see or reach them.
BRect FrameOnScreen(BRect frame, BRect screen, float titleRoom);

}
