/*
 * Writes an image as the signature, its width and height and then its raw pixels, and reads the
 * same layout back, refusing data whose length does not match.
 */
#include "kit/codecs/BitsCodec.h"

#include <cstring>

namespace kit {

namespace {

struct Size {
    int32 width;
    int32 height;
};

}

std::optional<RasterImage> DecodeBits(std::string_view bytes)
{
    Size size;
    if (!bytes.starts_with(kBitsSignature) || bytes.size() < kBitsSignature.size() + sizeof size)
        return std::nullopt;
    // Copied rather than cast, because the bytes may lie at any address.
    std::memcpy(&size, bytes.data() + kBitsSignature.size(), sizeof size);
    bytes.remove_prefix(kBitsSignature.size() + sizeof size);
    // Multiplied in 64 bits: 65536 by 65536 would wrap to 0 in 32 bits and match an empty rest.
    if (int64 { size.width } * size.height != static_cast<int64>(bytes.size() / sizeof(RasterImage::Pixel)))
        return std::nullopt;

    auto image = RasterImage::Create(size.width, size.height);
    if (image)
        std::memcpy(image->pixels.data(), bytes.data(), image->pixels.size() * sizeof(RasterImage::Pixel));
    return image;
}

std::optional<std::string> EncodeBits(const RasterImage& image)
{
    const Size size { image.width, image.height };
    std::string bytes(kBitsSignature);
    bytes.append(reinterpret_cast<const char*>(&size), sizeof size);
    bytes.append(reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size() * sizeof(RasterImage::Pixel));
    return bytes;
}

}
