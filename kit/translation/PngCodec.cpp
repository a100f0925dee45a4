/*
 * Converts between PNG bytes and RGBA pixels through libpng's simplified interface, which works on
 * one png_image for each call.
 */
#include "kit/translation/PngCodec.h"

#include <memory>
#include <png.h>

static_assert(sizeof(RasterImage::Pixel) == 4, "the pixels are handed to the libraries as RGBA bytes");

std::optional<RasterImage> DecodePng(std::string_view bytes)
{
    png_image png {};
    png.version = PNG_IMAGE_VERSION;
    // Frees what libpng holds on every return, including the early ones. It is declared after
    // `png` and so runs while that still exists.
    const std::unique_ptr<png_image, decltype(&png_image_free)> release(&png, png_image_free);
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return std::nullopt;

    // libpng would otherwise take 16-bit samples for linear light and brighten them.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    png.format = PNG_FORMAT_RGBA;
    // The header's size passes the limits of Create before any pixels are allocated or read.
    auto image = RasterImage::Create(png.width, png.height);
    if (!image || !png_image_finish_read(&png, nullptr, image->pixels.data(), 0, nullptr))
        return std::nullopt;
    return image;
}

std::optional<std::string> EncodePng(const RasterImage& image)
{
    png_image png {};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGBA;

    // An upper bound for the buffer; the write replaces it with the true length, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr))
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}
