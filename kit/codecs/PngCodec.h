/*
 * Converts PNG files in memory to and from RasterImage; nullopt means failure.
 */
#pragma once

#include "kit/codecs/RasterImage.h"

#include <string>
#include <string_view>

namespace kit {

std::optional<RasterImage> DecodePng(std::string_view bytes);
std::optional<std::string> EncodePng(const RasterImage& image);

}
