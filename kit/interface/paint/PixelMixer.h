#pragma once

#include "kit/interface/paint/DrawCommand.h"

namespace kit {

// A pixel of a 32-bit bitmap as a number: 0xAARRGGBB.
using Pixel = uint32;

constexpr Pixel kOpaque = 0xff000000;

constexpr Pixel ToPixelValue(rgb_color color)
{
    return Pixel(color.alpha) << 24 | color.red << 16 | color.green << 8 | color.blue;
}

constexpr rgb_color ToColor(Pixel pixel)
{
    return make_color(pixel >> 16 & 0xff, pixel >> 8 & 0xff, pixel & 0xff, pixel >> 24);
}

// Combines painted pixels with those beneath, by the drawing mode of a paint.
class PixelMixer {
public:
    // A target without alpha counts as opaque and stays so.
    PixelMixer(const Paint& paint, bool targetHasAlpha);

    // Paints `count` pixels of the row `y` from `x` on, with the paint's pattern. `coverage`, if given,
    // says how much of each pixel the figure covers.
    void PaintSpan(Pixel* pixels, int x, int y, int count, const uint8* coverage = nullptr) const;
    // Paints `count` pixels with one pixel of a bitmap, as a stretched bitmap repeats it.
    void PaintBitmapPixels(Pixel* targets, int count, Pixel source) const;

private:
    void Mix(Pixel& target, Pixel source, unsigned coverage) const;
    Pixel Combine(Pixel beneath, Pixel source) const;

    const Paint& fPaint;
    Pixel fHigh;
    Pixel fLow;
    Pixel fForcedAlpha;
    bool fPaintsLowBits;
};

}
