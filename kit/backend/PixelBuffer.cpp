/*
 * Keeps a block of pixels in memory and clips what is written to it, so callers may pass areas and
 * points outside.
 */
#include "kit/backend/PixelBuffer.h"

#include <algorithm>
#include <cstring>

namespace kit {

// Negative sizes become 0. The product is computed in size_t, so a large buffer does not overflow
// an int.
PixelBuffer::PixelBuffer(int columns, int rows)
    : fColumns(std::max(columns, 0))
    , fRows(std::max(rows, 0))
    , fBits(4 * size_t(fColumns) * fRows, 0xff)
{
}

void PixelBuffer::CopyFrom(PixelView source, PixelRect area)
{
    // The source may be smaller than this buffer, so both bounds count.
    area = area & View().Area() & source.Area();
    if (area.IsEmpty())
        return;
    for (int y = area.top; y <= area.bottom; ++y)
        std::memcpy(
            &fBits[size_t(y) * 4 * fColumns + 4 * size_t(area.left)], source.At(area.left, y), 4 * area.Columns());
}

void PixelBuffer::SetPixel(int x, int y, uint8 blue, uint8 green, uint8 red, uint8 alpha)
{
    if (!View().Area().Contains(x, y))
        return;
    uint8* pixel = &fBits[size_t(y) * 4 * fColumns + 4 * size_t(x)];
    pixel[0] = blue;
    pixel[1] = green;
    pixel[2] = red;
    pixel[3] = alpha;
}

}
