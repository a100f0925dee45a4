#include "kit/translation/RasterImage.h"

#include "kit/interface/Bitmap.h"

namespace {

// Far beyond any screen or page, and small enough that a forged header cannot exhaust the memory.
constexpr int64 kMaxSide = 32767;
constexpr int64 kMaxPixels = int64 { 64 } << 20;

}

std::optional<RasterImage> RasterImage::Create(int64 width, int64 height)
{
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide || width * height > kMaxPixels)
        return std::nullopt;
    return RasterImage { static_cast<int32>(width), static_cast<int32>(height),
        std::vector<Pixel>(static_cast<size_t>(width * height)) };
}
