#pragma once

#include "kit/codecs/RasterImage.h"

#include <optional>
#include <vector>

namespace kit {

struct IndexedImage {
    std::vector<RasterImage::Pixel> palette; // at most 256 entries
    std::vector<uint8> indices; // one for each pixel
    std::optional<uint8> transparentIndex; // for the pixels that are less than half opaque
};

// Reduces an image to a palette by splitting its colours into groups. An image with few enough colours keeps them
// exactly.
IndexedImage Quantize(const RasterImage& image);

}
