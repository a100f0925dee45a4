/*
 * Decodes arbitrary bytes as an image and aborts if a small one, encoded as GIF and again as TGA,
 * does not decode to the same width and height.
 */
#include "kit/translation/ImageCodec.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr size_t kSmallImage = 4096;

    const auto image = kit::DecodeImage({ reinterpret_cast<const char*>(data), size });
    if (!image || image->pixels.size() > kSmallImage)
        return 0;
    for (uint32 format : { B_GIF_FORMAT, B_TGA_FORMAT }) {
        const auto copy = kit::DecodeImage(kit::EncodeImage(*image, format).value());
        if (!copy || copy->width != image->width || copy->height != image->height)
            std::abort();
    }
    return 0;
}
