/*
 * Converts between JPEG files in memory and RasterImage through libjpeg. DecodeJpeg and EncodeJpeg
 * own the codec structure, the ErrorHandler and the result, hand them to Decompress or Compress,
 * and clean up whichever way those return. An error or warning in the library becomes a false
 * return there, which the public function turns into nullopt.
 */
#include "kit/codecs/JpegCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace kit {

// libjpeg reports errors by a long jump. Everything with a destructor therefore lives in the callers of
// Decompress and Compress, the two functions that the jump lands in.

namespace {

// High enough that small text and thin lines stay legible.
constexpr int kQuality = 90;

struct ErrorHandler : jpeg_error_mgr {
    ErrorHandler()
    {
        // Fills in all the handlers with their defaults, so the two replacements must come after
        // it.
        jpeg_std_error(this);
        error_exit = Abort;
        emit_message = AbortOnWarning;
    }

    [[noreturn]] static void Abort(j_common_ptr codec)
    {
        std::longjmp(static_cast<ErrorHandler*>(codec->err)->landing, 1);
    }

    // Truncated and corrupt data are only warnings to libjpeg, which makes up the missing pixels.
    static void AbortOnWarning(j_common_ptr codec, int level)
    {
        // Warnings have level -1; trace messages, from 0 upwards, are dropped.
        if (level < 0)
            Abort(codec);
    }

    std::jmp_buf landing;
};

bool Decompress(
    jpeg_decompress_struct& jpeg, ErrorHandler& errors, std::string_view bytes, std::optional<RasterImage>& image)
{
    // Creating the codec can already fail, so the handler and its landing point are set up first.
    jpeg.err = &errors;
    if (setjmp(errors.landing))
        return false;

    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    image = RasterImage::Create(jpeg.image_width, jpeg.image_height);
    if (!image)
        return false;

    // jpeg_read_header picks a default output format, so this has to follow it and precede the
    // start. Rows then arrive as four bytes a pixel, the layout of Pixel.
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    while (jpeg.output_scanline < jpeg.output_height) {
        auto row = reinterpret_cast<JSAMPROW>(image->Row(static_cast<int32>(jpeg.output_scanline)));
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    return true;
}

bool Compress(jpeg_compress_struct& jpeg, ErrorHandler& errors, const RasterImage& image, FILE* stream)
{
    jpeg.err = &errors;
    if (setjmp(errors.landing))
        return false;

    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, stream);
    jpeg.image_width = image.width;
    jpeg.image_height = image.height;
    jpeg.input_components = sizeof(RasterImage::Pixel);
    jpeg.in_color_space = JCS_EXT_RGBA;
    // The defaults depend on in_color_space, and they would overwrite a quality set earlier.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kQuality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        auto row = reinterpret_cast<JSAMPROW>(
            const_cast<RasterImage::Pixel*>(image.Row(static_cast<int32>(jpeg.next_scanline))));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    return true;
}

}

std::optional<RasterImage> DecodeJpeg(std::string_view bytes)
{
    // Zeroed, so that it can be destroyed even when its creation was cut short.
    jpeg_decompress_struct jpeg {};
    ErrorHandler errors;
    std::optional<RasterImage> image;
    if (!Decompress(jpeg, errors, bytes, image))
        image.reset();
    jpeg_destroy_decompress(&jpeg);
    return image;
}

std::optional<std::string> EncodeJpeg(const RasterImage& image)
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&buffer, &size);
    if (!stream)
        return std::nullopt;

    jpeg_compress_struct jpeg {};
    ErrorHandler errors;
    const bool compressed = Compress(jpeg, errors, image, stream);
    jpeg_destroy_compress(&jpeg);

    std::optional<std::string> bytes;
    // buffer and size are only final once the stream is closed, so fclose runs first, and it runs
    // after a failure too.
    if (std::fclose(stream) == 0 && compressed)
        bytes.emplace(buffer, size);
    std::free(buffer);
    return bytes;
}

}
