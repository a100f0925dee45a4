#pragma once

#include "kit/support/SupportDefs.h"

#include <memory>
#include <optional>
#include <vector>

class BBitmap;

namespace kit {

// The form in which pictures pass between bitmaps and the file formats.
struct RasterImage {
    struct Pixel {
        uint8 red = 0;
        uint8 green = 0;
        uint8 blue = 0;
        uint8 alpha = 255; // not premultiplied

        bool operator==(const Pixel&) const = default;
    };

    // A black image; none for a size that is empty or that only a damaged file would claim.
    static std::optional<RasterImage> Create(int64 width, int64 height);

    Pixel* Row(int32 y) { return pixels.data() + static_cast<size_t>(y) * width; }
    const Pixel* Row(int32 y) const { return pixels.data() + static_cast<size_t>(y) * width; }

    int32 width = 0;
    int32 height = 0;
    std::vector<Pixel> pixels; // row by row from the top
};

RasterImage ImageOfBitmap(const BBitmap& bitmap);

// A B_RGBA32 bitmap; null when the image is too large for one.
std::unique_ptr<BBitmap> BitmapOfImage(const RasterImage& image);

}
