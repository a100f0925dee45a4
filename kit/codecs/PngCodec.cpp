/*
 * Converts between PNG files in memory and RasterImage through libpng. DecodePng owns the libpng
 * structures and the image, while ReadPng does the reading that may jump out, drawing its input
 * from ReadBytes. EncodePng uses the simplified interface, which reports failure by its return
 * value.
 */
#include "kit/codecs/PngCodec.h"

#include <png.h>

namespace kit {

static_assert(sizeof(RasterImage::Pixel) == 4, "the pixels are handed to the libraries as RGBA bytes");

namespace {

void ReadBytes(png_structp png, png_bytep buffer, size_t size)
{
    auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(png));
    // libpng has no notion of a short read: either the whole buffer is filled or png_error jumps
    // away and does not return.
    if (rest.copy(reinterpret_cast<char*>(buffer), size) != size)
        png_error(png, "truncated");
    rest.remove_prefix(size);
}

// libpng's simplified reader would be shorter, but it garbles interlaced files with 16-bit samples.
// Errors come back here by a long jump, so everything with a destructor lives in the caller.
bool ReadPng(png_structp png, png_infop info, std::optional<RasterImage>& image)
{
    if (setjmp(png_jmpbuf(png)))
        return false;

    png_read_info(png, info);
    image = RasterImage::Create(png_get_image_width(png, info), png_get_image_height(png, info));
    if (!image)
        return false;

    // Palette, grey, 16-bit and alpha-less files are all turned into 8-bit RGBA, so that a decoded
    // row fits Row(y) exactly.
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // Adam7 files take seven passes, each adding pixels to the same rows; others take one.
    for (int pass = 0; pass < passes; ++pass) {
        for (int32 y = 0; y < image->height; ++y)
            png_read_row(png, reinterpret_cast<png_bytep>(image->Row(y)), nullptr);
    }
    return true;
}

}

std::optional<RasterImage> DecodePng(std::string_view bytes)
{
    const auto abortQuietly = [](png_structp png, png_const_charp) { png_longjmp(png, 1); };
    const auto ignoreWarning = [](png_structp, png_const_charp) {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, abortQuietly, ignoreWarning);
    // If png is null, info becomes null as well, which the test below catches.
    png_infop info = png_create_info_struct(png);
    png_set_read_fn(png, &bytes, ReadBytes);

    std::optional<RasterImage> image;
    if (!info || !ReadPng(png, info, image))
        image.reset();
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

std::optional<std::string> EncodePng(const RasterImage& image)
{
    png_image png {};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGBA;

    // An upper bound worked out from the fields above; the writer then puts the real length in
    // size.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr))
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

}
