#pragma once

#include "kit/codecs/RasterImage.h"

#include <string>
#include <string_view>

namespace kit {

// JPEG has no transparency: the alpha values are ignored when writing.
std::optional<RasterImage> DecodeJpeg(std::string_view bytes);
std::optional<std::string> EncodeJpeg(const RasterImage& image);

}
