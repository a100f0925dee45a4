/*
 * Reads and writes TGA files without a library. DecodeTga runs a TgaReader once: Read takes the
 * header, skips the ID text, collects the colour map, unpacks the pixels and turns the picture
 * upright. These steps share fRest, the unread bytes, and fDamaged, which once set stays set, so
 * several calls of Take can be covered by a single check. EncodeTga writes one fixed form,
 * uncompressed 32-bit pixels from the top down.
 */
#include "kit/codecs/TgaCodec.h"

#include <algorithm>

namespace kit {

namespace {

using Pixel = RasterImage::Pixel;

constexpr size_t kHeaderSize = 18;

// The run-length flag is added to a kind: type 10 is 8 + 2, run-length coded true colour.
enum ImageKind : uint8 { kColorMapped = 1, kTrueColor = 2, kGrey = 3, kRunLengthFlag = 8 };
enum Descriptor : uint8 { kAlphaBitsMask = 0x0F, kRightToLeft = 0x10, kTopToBottom = 0x20 };
enum Packet : uint8 { kCountMask = 0x7F, kRepeatFlag = 0x80 };

// Works for up to four bytes: 0x34 0x12 gives 0x1234.
uint32 LittleEndian(std::string_view bytes)
{
    uint32 value = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        value |= uint32 { static_cast<uint8>(bytes[i]) } << (8 * i);
    return value;
}

bool IsColorDepth(uint32 depth)
{
    return depth == 15 || depth == 16 || depth == 24 || depth == 32;
}

class TgaReader {
public:
    explicit TgaReader(std::string_view bytes)
        : fRest(bytes)
    {
    }

    std::optional<RasterImage> Read();

private:
    // Answers 0 and marks the file as damaged when it is too short.
    uint32 Take(size_t byteCount);
    Pixel TakeColor(uint32 depth);
    Pixel TakePixel();
    void TakePixels(std::vector<Pixel>& pixels, bool runLengthCoded);
    bool HasKnownPixelFormat() const;
    void TurnUpright(RasterImage& image) const;

    std::string_view fRest;
    bool fDamaged = false;
    uint32 fKind = 0;
    uint32 fDepth = 0;
    uint32 fDescriptor = 0;
    // The pixel value that stands for fMap[0].
    uint32 fFirstMapIndex = 0;
    std::vector<Pixel> fMap;
};

std::optional<RasterImage> TgaReader::Read()
{
    const uint32 idLength = Take(1);
    const uint32 hasMap = Take(1);
    const uint32 type = Take(1);
    fKind = type & ~uint32 { kRunLengthFlag };
    fFirstMapIndex = Take(2);
    const uint32 mapLength = Take(2);
    const uint32 mapDepth = Take(1);
    Take(4); // the position on the screen
    const uint32 width = Take(2);
    const uint32 height = Take(2);
    fDepth = Take(1);
    fDescriptor = Take(1);
    // Missing header bytes read as 0 and set fDamaged, so one test after the last field covers
    // them all.
    if (fDamaged || hasMap > 1 || (hasMap && !IsColorDepth(mapDepth)) || !HasKnownPixelFormat()
        || idLength > fRest.size())
        return std::nullopt;
    fRest.remove_prefix(idLength);

    // The map is read even when the pixels do not use it, since they are stored behind it.
    for (uint32 i = 0; hasMap && i < mapLength && !fDamaged; ++i)
        fMap.push_back(TakeColor(mapDepth));

    // No packet holds more pixels than this, so a short file cannot claim a huge image.
    if (uint64 { width } * height > uint64 { kCountMask + 1 } * fRest.size())
        return std::nullopt;
    auto image = RasterImage::Create(width, height);
    if (!image)
        return std::nullopt;
    TakePixels(image->pixels, type & kRunLengthFlag);
    if (fDamaged)
        return std::nullopt;
    TurnUpright(*image);
    return image;
}

bool TgaReader::HasKnownPixelFormat() const
{
    // Grey and colour-mapped pixels are accepted only as single bytes, which is what TakePixel
    // reads for them.
    return fKind == kTrueColor ? IsColorDepth(fDepth) : (fKind == kColorMapped || fKind == kGrey) && fDepth == 8;
}

uint32 TgaReader::Take(size_t byteCount)
{
    if (fRest.size() < byteCount) {
        fDamaged = true;
        return 0;
    }
    const uint32 value = LittleEndian(fRest.substr(0, byteCount));
    fRest.remove_prefix(byteCount);
    return value;
}

Pixel TgaReader::TakeColor(uint32 depth)
{
    const uint32 value = Take((depth + 7) / 8);
    if (depth <= 16) {
        // Five bits are stretched to eight: 31 becomes 255 and 16 becomes 131. The topmost of the
        // 16 bits is ignored.
        const auto channel = [&](int shift) { return static_cast<uint8>((value >> shift & 31) * 255 / 31); };
        return { channel(10), channel(5), channel(0) };
    }
    const auto channel = [&](int shift) { return static_cast<uint8>(value >> shift); };
    // When the descriptor declares no alpha bits, the fourth byte is ignored and the pixel is
    // opaque.
    const bool hasAlpha = depth == 32 && (fDescriptor & kAlphaBitsMask) != 0;
    return { channel(16), channel(8), channel(0), hasAlpha ? channel(24) : uint8 { 255 } };
}

Pixel TgaReader::TakePixel()
{
    if (fKind == kTrueColor)
        return TakeColor(fDepth);

    const auto value = static_cast<uint8>(Take(1));
    if (fKind == kGrey)
        return { value, value, value };

    // A value below the first index wraps round to a huge number, so one comparison catches both
    // ends: 3 - 5 gives 4294967294.
    const uint32 index = value - fFirstMapIndex;
    if (index < fMap.size())
        return fMap[index];
    fDamaged = true;
    return {};
}

void TgaReader::TakePixels(std::vector<Pixel>& pixels, bool runLengthCoded)
{
    for (auto next = pixels.begin(); next != pixels.end() && !fDamaged;) {
        const uint32 packet = runLengthCoded ? Take(1) : 0;
        // 0x83 repeats the next pixel 4 times, while 0x03 is followed by 4 separate pixels. Plain
        // files act as packets of one pixel without a packet byte. A packet that runs past the
        // last pixel is cut short.
        const auto count = std::min<ptrdiff_t>((packet & kCountMask) + 1, pixels.end() - next);
        if (packet & kRepeatFlag)
            next = std::fill_n(next, count, TakePixel());
        else
            next = std::generate_n(next, count, [this] { return TakePixel(); });
    }
}

void TgaReader::TurnUpright(RasterImage& image) const
{
    // Rows are stored from the bottom up unless flagged. Going only to half the height keeps rows
    // from being swapped back, and leaves an odd middle row in place.
    if (!(fDescriptor & kTopToBottom)) {
        for (int32 y = 0; y < image.height / 2; ++y)
            std::swap_ranges(image.Row(y), image.Row(y + 1), image.Row(image.height - 1 - y));
    }
    if (fDescriptor & kRightToLeft) {
        for (int32 y = 0; y < image.height; ++y)
            std::reverse(image.Row(y), image.Row(y + 1));
    }
}

}

std::optional<RasterImage> DecodeTga(std::string_view bytes)
{
    return TgaReader(bytes).Read();
}

std::optional<std::string> EncodeTga(const RasterImage& image)
{
    constexpr uint8 kAlphaBits = 8;

    std::string bytes;
    bytes.reserve(kHeaderSize + image.pixels.size() * sizeof(Pixel));
    const auto put = [&](uint32 value, int byteCount) {
        for (int i = 0; i < byteCount; ++i)
            bytes += static_cast<char>(value >> (8 * i));
    };

    bytes.append(2, '\0'); // neither an ID text nor a colour map
    put(kTrueColor, 1);
    bytes.append(9, '\0'); // the colour map's layout and the position on the screen
    put(image.width, 2);
    put(image.height, 2);
    put(8 * sizeof(Pixel), 1);
    // The flag matches the order of image.pixels, and the 8 alpha bits make TakeColor keep the
    // fourth byte.
    put(kTopToBottom | kAlphaBits, 1);
    for (Pixel pixel : image.pixels) {
        for (uint8 channel : { pixel.blue, pixel.green, pixel.red, pixel.alpha })
            put(channel, 1);
    }
    return bytes;
}

}
