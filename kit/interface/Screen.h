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
