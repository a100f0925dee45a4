#pragma once

#include "kit/interface/PixelRect.h"
#include "kit/interface/paint/PixelMixer.h"

#include <span>

namespace kit {

// Carries out one drawing command in a 32-bit bitmap. Cairo and FreeType only supply the coverage of
// smooth edges; the pixels are mixed here, because most drawing modes have no counterpart there.
class RasterCanvas {
public:
    // (x, y) is where the command's point (0, 0) lies in the target. The rectangles of `clip` lie
    // inside the target and do not overlap. Answers a rectangle around what was painted.
    static PixelRect Draw(BBitmap& target, const DrawCommand& command, int x, int y, std::span<const PixelRect> clip);

private:
    RasterCanvas(BBitmap& target, const Paint& paint, BPoint origin, std::span<const PixelRect> clip);

    void Draw(const FilledRect& figure);
    void Draw(const Shape& figure);
    void Draw(const TextRun& figure);
    void Draw(const BitmapCopy& figure);
    void PaintMask(PixelRect area, const uint8* coverage, int stride);
    template <typename RowPainter> void ForEachVisibleRow(PixelRect area, RowPainter paintRow);

    Pixel* fPixels;
    int fStride;
    float fPenSize;
    PixelMixer fMixer;
    BPoint fOrigin;
    std::span<const PixelRect> fClip;
    PixelRect fPainted;
};

}
