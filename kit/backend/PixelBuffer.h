#pragma once

#include "kit/interface/PixelRect.h"
#include "kit/support/SupportDefs.h"

#include <vector>

namespace kit {

// Pixels of 32 bits that lie in memory top row first, each the bytes blue, green, red and alpha: the layout of a
// B_RGB32 bitmap. This only looks at them; their owner keeps them.
struct PixelView {
    const uint8* bits = nullptr;
    int columns = 0;
    int rows = 0;
    int bytesPerRow = 0;

    PixelRect Area() const { return { 0, 0, columns - 1, rows - 1 }; }
    const uint8* At(int x, int y) const { return bits + size_t(y) * bytesPerRow + 4 * size_t(x); }
};

// Pixels of that layout that it owns, with rows of four bytes a pixel.
class PixelBuffer {
public:
    PixelBuffer() = default;
    // White and opaque.
    PixelBuffer(int columns, int rows);

    PixelView View() const { return { fBits.data(), fColumns, fRows, 4 * fColumns }; }
    bool IsEmpty() const { return fBits.empty(); }

    // Takes an area from the same place in other pixels.
    void CopyFrom(PixelView source, PixelRect area);
    void SetPixel(int x, int y, uint8 blue, uint8 green, uint8 red, uint8 alpha);

private:
    int fColumns = 0;
    int fRows = 0;
    std::vector<uint8> fBits;
};

}
