/*
 * Declares the PNG reader and writer, which return nothing on failure.
 */
#pragma once

#include "kit/translation/RasterImage.h"

#include <string>
#include <string_view>

std::optional<RasterImage> DecodePng(std::string_view bytes);
std::optional<std::string> EncodePng(const RasterImage& image);
