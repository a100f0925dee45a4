#pragma once

#include "kit/codecs/RasterImage.h"

#include <string>
#include <string_view>

namespace kit {

inline constexpr std::string_view kBitsSignature = "bits";

// The kit's own format, B_TRANSLATOR_BITMAP: a signature, the size and the pixels as they lie in memory.
// It never leaves the process.
std::optional<RasterImage> DecodeBits(std::string_view bytes);
std::optional<std::string> EncodeBits(const RasterImage& image);

}
