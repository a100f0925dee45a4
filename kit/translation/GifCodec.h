#pragma once

#include "kit/translation/RasterImage.h"

#include <string>
#include <string_view>

// Reads the first picture of a GIF file. Writing reduces the image to 256 colours.
std::optional<RasterImage> DecodeGif(std::string_view bytes);
std::optional<std::string> EncodeGif(const RasterImage& image);
