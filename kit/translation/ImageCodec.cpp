/*
 * Picks the codec for an image from one table: reading goes by the first bytes, writing by the
 * format code.
 */
#include "kit/translation/ImageCodec.h"

#include "kit/codecs/BitsCodec.h"
#include "kit/codecs/GifCodec.h"
#include "kit/codecs/JpegCodec.h"
#include "kit/codecs/PngCodec.h"
#include "kit/codecs/TgaCodec.h"

namespace kit {

namespace {

struct Codec {
    uint32 format;
    std::string_view signature;
    std::optional<RasterImage> (*decode)(std::string_view);
    std::optional<std::string> (*encode)(const RasterImage&);
};

// The order matters: DecodeImage takes the first row whose signature fits and tries no later row
// when that decoder fails.
constexpr Codec kCodecs[] = {
    { B_PNG_FORMAT, "\x89PNG", DecodePng, EncodePng },
    { B_JPEG_FORMAT, "\xFF\xD8", DecodeJpeg, EncodeJpeg },
    { B_GIF_FORMAT, "GIF8", DecodeGif, EncodeGif },
    { B_TRANSLATOR_BITMAP, kBitsSignature, DecodeBits, EncodeBits },
    { B_TGA_FORMAT, "", DecodeTga, EncodeTga },
};

}

std::optional<RasterImage> DecodeImage(std::string_view bytes)
{
    for (const Codec& codec : kCodecs) {
        if (bytes.starts_with(codec.signature))
            return codec.decode(bytes);
    }
    return std::nullopt;
}

std::optional<std::string> EncodeImage(const RasterImage& image, uint32 format)
{
    // Refused here for all formats, so that no encoder called from here has to deal with an image
    // without pixels.
    if (image.pixels.empty())
        return std::nullopt;
    for (const Codec& codec : kCodecs) {
        if (codec.format == format)
            return codec.encode(image);
    }
    return std::nullopt;
}

}
