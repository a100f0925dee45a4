/*
 * Works out painted pixels in software, one 32-bit value at a time. A span of pattern or a bitmap
 * pixel is first reduced to a source colour and an amount from 0 to 255. Mix then asks Combine for
 * the colour at full strength and lays it over the old pixel by that amount. Where the result does
 * not depend on what lies beneath, a run is filled at once without this path. The paint is held by
 * reference, so it has to outlive the mixer.
 */
#include "kit/interface/paint/PixelMixer.h"

#include <algorithm>

namespace kit {

namespace {

constexpr Pixel kColorBits = ~kOpaque;

// The operation has to answer 0 to 255: its result is shifted into place unmasked, and a larger
// one would spill into the next channel. The answer is opaque, whatever alpha went in.
template <typename Operation> Pixel PerChannel(Pixel a, Pixel b, Operation operation)
{
    Pixel result = kOpaque;
    for (int shift = 0; shift < 24; shift += 8)
        result |= Pixel(operation(int(a >> shift & 0xff), int(b >> shift & 0xff))) << shift;
    return result;
}

int Brightness(Pixel pixel)
{
    // The weights add up to 1000, so white gives 255000. The result serves only for comparing.
    const rgb_color color = ToColor(pixel);
    return 299 * color.red + 587 * color.green + 114 * color.blue;
}

// Lays the colour `top` with the opacity `amount` over a pixel that may itself be translucent.
Pixel LayOver(Pixel beneath, Pixel top, int amount)
{
    const int beneathAlpha = beneath >> 24;
    // Adding 127 before the division rounds to the nearest value.
    if (beneathAlpha == 255)
        return PerChannel(beneath, top, [=](int b, int t) { return (b * (255 - amount) + t * amount + 127) / 255; });

    // What the top colour leaves of the alpha beneath. Alpha 128 under an amount of 128 keeps 128
    // * 127 / 255 = 63, so the new alpha is 191 and the colours count 63 to 128. Mix returns early
    // for an amount of 0, so the division by alpha is never one by zero.
    const int remaining = beneathAlpha * (255 - amount) / 255;
    const int alpha = amount + remaining;
    const Pixel color = PerChannel(beneath, top, [=](int b, int t) { return (b * remaining + t * amount) / alpha; });
    return (color & kColorBits) | Pixel(alpha) << 24;
}

} // namespace

PixelMixer::PixelMixer(const Paint& paint, bool targetHasAlpha)
    : fPaint(paint)
    , fHigh(ToPixelValue(paint.high))
    , fLow(ToPixelValue(paint.low))
    , fForcedAlpha(targetHasAlpha ? 0 : kOpaque)
    , fPaintsLowBits(
          paint.mode != B_OP_OVER && paint.mode != B_OP_ERASE && paint.mode != B_OP_INVERT && paint.mode != B_OP_SELECT)
{
    // Here the target's own alpha is ignored: Mix takes the pixel beneath as opaque, even in a
    // bitmap with alpha.
    if (paint.mode == B_OP_ALPHA && paint.alphaFunction == B_ALPHA_OVERLAY)
        fForcedAlpha = kOpaque;
}

void PixelMixer::PaintSpan(Pixel* pixels, int x, int y, int count, const uint8* coverage) const
{
    const uint8 bits = fPaint.tile.data[y & 7];
    if (coverage == nullptr && fPaint.mode == B_OP_COPY && (bits == 0xff || bits == 0)) {
        std::fill_n(pixels, count, (bits != 0 ? fHigh : fLow) | fForcedAlpha);
        return;
    }
    if (coverage == nullptr && fPaint.mode == B_OP_OVER && bits == 0xff) {
        std::fill_n(pixels, count, fHigh | kOpaque);
        return;
    }

    for (int i = 0; i < count; ++i) {
        unsigned amount = coverage != nullptr ? coverage[i] : 255;
        // The pattern is anchored to the given coordinates, not to the start of the span, so
        // adjoining spans continue it. The pixel x = 10 looks at the bit 0x80 >> 2.
        const bool isHigh = (bits & (0x80 >> ((x + i) & 7))) != 0;
        if (amount == 0 || (!isHigh && !fPaintsLowBits))
            continue;
        const Pixel source = isHigh ? fHigh : fLow;
        // Combine makes the source opaque in this mode, so its alpha has to enter through the
        // amount.
        if (fPaint.mode == B_OP_ALPHA)
            amount = amount * (source >> 24) / 255;
        Mix(pixels[i], source, amount);
    }
}

void PixelMixer::PaintBitmapPixels(Pixel* targets, int count, Pixel source) const
{
    unsigned amount = source >> 24;
    if (fPaint.mode == B_OP_COPY) {
        // An opaque target cannot take over a hole; the low colour is what usually lies behind it.
        std::fill_n(targets, count, (amount == 0 && fForcedAlpha != 0 ? fLow : source) | fForcedAlpha);
        return;
    }
    // The constant alpha replaces that of the pixel, but a fully transparent pixel stays a hole.
    if (fPaint.mode == B_OP_ALPHA && fPaint.alphaSource == B_CONSTANT_ALPHA && amount != 0)
        amount = fPaint.high.alpha;
    // Painted over, an opaque pixel hides what lies beneath.
    if (amount == 255 && (fPaint.mode == B_OP_OVER || fPaint.mode == B_OP_ALPHA)) {
        std::fill_n(targets, count, source | kOpaque);
        return;
    }
    for (int i = 0; i < count; ++i)
        Mix(targets[i], source, amount);
}

void PixelMixer::Mix(Pixel& target, Pixel source, unsigned coverage) const
{
    if (coverage == 0)
        return;
    const Pixel beneath = target | fForcedAlpha;
    const Pixel combined = Combine(beneath, source);
    target = coverage == 255 ? combined : LayOver(beneath, combined, coverage);
}

Pixel PixelMixer::Combine(Pixel beneath, Pixel source) const
{
    switch (fPaint.mode) {
    case B_OP_COPY:
        return source | fForcedAlpha;
    case B_OP_ERASE:
        return fLow | kOpaque;
    case B_OP_INVERT:
        // Flips the three colour bytes and keeps the alpha.
        return beneath ^ kColorBits;
    case B_OP_ADD:
        return PerChannel(beneath, source, [](int b, int s) { return std::min(b + s, 255); });
    case B_OP_SUBTRACT:
        return PerChannel(beneath, source, [](int b, int s) { return std::max(b - s, 0); });
    case B_OP_BLEND:
        return PerChannel(beneath, source, [](int b, int s) { return (b + s) / 2; });
    case B_OP_MIN:
        return Brightness(source) < Brightness(beneath) ? source | kOpaque : beneath;
    case B_OP_MAX:
        return Brightness(source) > Brightness(beneath) ? source | kOpaque : beneath;
    case B_OP_SELECT:
        // Swaps the two colours of the paint and leaves other pixels alone; alpha does not count
        // in the comparison.
        if (((beneath ^ fHigh) & kColorBits) == 0)
            return fLow | kOpaque;
        return ((beneath ^ fLow) & kColorBits) == 0 ? fHigh | kOpaque : beneath;
    case B_OP_OVER:
    case B_OP_ALPHA:
        break;
    }
    return source | kOpaque;
}

}
