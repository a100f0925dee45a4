#pragma once

#include "kit/codecs/RasterImage.h"

#include <string>
#include <string_view>

namespace kit {

// Reads true-colour, grey and colour-mapped TGA files, plain or run-length coded. The format has no
// signature, so try it last. Writes plain 32-bit files.
std::optional<RasterImage> DecodeTga(std::string_view bytes);
std::optional<std::string> EncodeTga(const RasterImage& image);

}
