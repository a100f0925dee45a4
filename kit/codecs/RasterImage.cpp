/*
 * Creates images within fixed size limits and copies them pixel by pixel to and from BBitmap. The
 * decoders pass the sizes claimed by files through Create, so the limits apply before any pixel
 * memory is allocated.
 */
#include "kit/codecs/RasterImage.h"

#include "kit/interface/Bitmap.h"

namespace kit {

namespace {

// Far beyond any screen or page, and small enough that a forged header cannot exhaust the memory.
constexpr int64 kMaxSide = 32767;
// 67,108,864 pixels, or 256 MiB at four bytes each; 8192 by 8192 just fits.
constexpr int64 kMaxPixels = int64 { 64 } << 20;

}

std::optional<RasterImage> RasterImage::Create(int64 width, int64 height)
{
    // The sides are checked before they are multiplied, so the product cannot overflow.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide || width * height > kMaxPixels)
        return std::nullopt;
    return RasterImage { static_cast<int32>(width), static_cast<int32>(height),
        std::vector<Pixel>(static_cast<size_t>(width * height)) };
}

RasterImage ImageOfBitmap(const BBitmap& bitmap)
{
    // A bitmap whose size Create refuses becomes an empty image, 0 by 0.
    RasterImage image = RasterImage::Create(bitmap.Columns(), bitmap.Rows()).value_or(RasterImage {});
    for (int32 y = 0; y < image.height; ++y) {
        for (int32 x = 0; x < image.width; ++x) {
            const rgb_color color = bitmap.PixelAt(x, y);
            image.Row(y)[x] = { color.red, color.green, color.blue, color.alpha };
        }
    }
    return image;
}

std::unique_ptr<BBitmap> BitmapOfImage(const RasterImage& image)
{
    // BRect includes its far edges: a width of 10 spans 0 to 9.
    auto bitmap = std::make_unique<BBitmap>(BRect(0, 0, image.width - 1, image.height - 1), B_RGBA32);
    if (!bitmap->IsValid())
        return nullptr;
    for (int32 y = 0; y < image.height; ++y) {
        for (int32 x = 0; x < image.width; ++x) {
            const RasterImage::Pixel pixel = image.Row(y)[x];
            bitmap->SetPixel(x, y, { pixel.red, pixel.green, pixel.blue, pixel.alpha });
        }
    }
    return bitmap;
}

}
