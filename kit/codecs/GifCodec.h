#pragma once

#include "kit/codecs/RasterImage.h"

#include <string>
#include <string_view>

namespace kit {

// Reads the first picture of a GIF file. Writing reduces the image to 256 colours.
std::optional<RasterImage> DecodeGif(std::string_view bytes);
std::optional<std::string> EncodeGif(const RasterImage& image);

}
