#pragma once

#include "kit/codecs/RasterImage.h"
#include "kit/translation/TranslatorFormats.h"

#include <optional>
#include <string>
#include <string_view>

namespace kit {

// Reads an image of any of the translator formats, told by its contents; none when it is damaged.
std::optional<RasterImage> DecodeImage(std::string_view bytes);

// The bytes of an image file; none for an unknown format or an image that the format cannot hold.
std::optional<std::string> EncodeImage(const RasterImage& image, uint32 format);

}
