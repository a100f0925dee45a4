#pragma once

#include "kit/support/SupportDefs.h"

#include <array>

namespace kit {

// A pointer image of 16 x 16 black, white or transparent pixels.
struct CursorImage {
    static constexpr int kSize = 16;
    // One word a row, the highest bit leftmost.
    using Plane = std::array<uint16, kSize>;

    // The desktop's own arrow, which has no image here.
    bool IsSystemDefault() const { return mask == Plane {}; }
    bool operator==(const CursorImage&) const = default;

    Plane image {}; // 1 is black
    Plane mask {}; // 1 is opaque
    uint8 hotRow = 0;
    uint8 hotColumn = 0;
};

}
