#pragma once

#include "kit/interface/Rect.h"

#include <algorithm>
#include <cmath>

namespace kit {

// The pixel that a coordinate falls on. Whole numbers are pixel centres. Values that are absurdly
// large or not a number end up far outside every surface.
inline int ToPixel(float coordinate)
{
    constexpr float kLimit = 1 << 24;
    if (!(coordinate > -kLimit))
        return -static_cast<int>(kLimit);
    return static_cast<int>(std::floor(std::min(coordinate, kLimit) + 0.5f));
}

// A rectangle of whole pixels. Like BRect it includes its right and bottom edges.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    static PixelRect From(BRect rect)
    {
        return { ToPixel(rect.left), ToPixel(rect.top), ToPixel(rect.right), ToPixel(rect.bottom) };
    }

    BRect ToRect() const { return BRect(left, top, right, bottom); }
    int Columns() const { return right - left + 1; }
    int Rows() const { return bottom - top + 1; }
    bool IsEmpty() const { return right < left || bottom < top; }
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    PixelRect Moved(int dx, int dy) const { return { left + dx, top + dy, right + dx, bottom + dy }; }

    PixelRect operator&(const PixelRect& other) const
    {
        return { std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom) };
    }

    // The smallest rectangle around both.
    PixelRect operator|(const PixelRect& other) const
    {
        if (IsEmpty() || other.IsEmpty())
            return IsEmpty() ? other : *this;
        return { std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom) };
    }

    bool operator==(const PixelRect&) const = default;
};

}
