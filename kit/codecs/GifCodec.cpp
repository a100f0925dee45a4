/*
 * Converts between GIF files held in memory and RasterImage by way of giflib, which calls
 * ReadBytes and WriteBytes for its data. Decoding walks the file's records, lets ReadExtension
 * remember the transparent colour and ends with the first picture, so that colour has to come
 * before the picture it belongs to. Encoding has Quantize pick at most 256 colours, then writes
 * the header, transparency, picture description and pixels in that fixed order. Failures reported
 * by giflib come out as nullopt on both paths.
 */
#include "kit/codecs/GifCodec.h"

#include "kit/codecs/Quantizer.h"

#include <gif_lib.h>
#include <memory>

namespace kit {

namespace {

constexpr int kBitsPerPixel = 8;
constexpr int kControlBlockSize = 4;

// UserData is the view that DGifOpen was given, and it shrinks as bytes are taken. At the end of
// the data copy yields fewer bytes than asked for, which giflib treats as a read error.
int ReadBytes(GifFileType* gif, GifByteType* buffer, int size)
{
    auto& rest = *static_cast<std::string_view*>(gif->UserData);
    const size_t count = rest.copy(reinterpret_cast<char*>(buffer), size);
    rest.remove_prefix(count);
    return static_cast<int>(count);
}

int WriteBytes(GifFileType* gif, const GifByteType* buffer, int size)
{
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(buffer), size);
    return size;
}

bool ReadExtension(GifFileType* gif, int& transparentIndex)
{
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR)
        return false;

    GraphicsControlBlock control;
    // Without its transparency flag the block yields NO_TRANSPARENT_COLOR, so a later control
    // block also cancels an earlier one's colour.
    if (code == GRAPHICS_EXT_FUNC_CODE && block && DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
        transparentIndex = control.TransparentColor;

    // The remaining sub-blocks have to be read to the end, or the next record type would be looked
    // for in their midst.
    while (block) {
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
            return false;
    }
    return true;
}

std::vector<int32> RowsInFileOrder(int32 height, bool interlaced)
{
    struct Pass {
        int32 first;
        int32 step;
    };
    // Interlaced rows are stored in four passes: with a height of 10 they come as 0, 8, 4, 2, 6,
    // 1, 3, 5, 7, 9.
    const std::vector<Pass> passes
        = interlaced ? std::vector<Pass> { { 0, 8 }, { 4, 8 }, { 2, 4 }, { 1, 2 } } : std::vector<Pass> { { 0, 1 } };

    std::vector<int32> rows;
    for (Pass pass : passes) {
        for (int32 y = pass.first; y < height; y += pass.step)
            rows.push_back(y);
    }
    return rows;
}

std::optional<RasterImage> ReadPicture(GifFileType* gif, int transparentIndex)
{
    if (DGifGetImageDesc(gif) == GIF_ERROR)
        return std::nullopt;
    // A picture's own colour map takes precedence over the one shared by the whole file.
    const ColorMapObject* map = gif->Image.ColorMap ? gif->Image.ColorMap : gif->SColorMap;
    auto image = RasterImage::Create(gif->Image.Width, gif->Image.Height);
    if (!map || !image)
        return std::nullopt;

    std::vector<GifPixelType> line(image->width);
    for (int32 y : RowsInFileOrder(image->height, gif->Image.Interlace)) {
        if (DGifGetLine(gif, line.data(), image->width) == GIF_ERROR)
            return std::nullopt;
        RasterImage::Pixel* pixel = image->Row(y);
        for (GifPixelType index : line) {
            // An index beyond a short colour map becomes black instead of reading past the map.
            const GifColorType color = index < map->ColorCount ? map->Colors[index] : GifColorType {};
            *pixel++ = { color.Red, color.Green, color.Blue, static_cast<uint8>(index == transparentIndex ? 0 : 255) };
        }
    }
    return image;
}

bool WriteTransparency(GifFileType* gif, uint8 index)
{
    const GraphicsControlBlock control { DISPOSAL_UNSPECIFIED, false, 0, index };
    GifByteType block[kControlBlockSize];
    EGifGCBToExtension(&control, block);
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, kControlBlockSize, block) == GIF_OK;
}

bool WritePicture(GifFileType* gif, const RasterImage& image)
{
    IndexedImage indexed = Quantize(image);
    GifColorType colors[1 << kBitsPerPixel] = {};
    GifColorType* color = colors;
    for (RasterImage::Pixel entry : indexed.palette)
        *color++ = { entry.red, entry.green, entry.blue };
    const ColorMapObject map { 1 << kBitsPerPixel, kBitsPerPixel, false, colors };

    // Graphics control blocks belong to GIF89a, and the version goes out with the screen
    // description, so it is set before that.
    EGifSetGifVersion(gif, true);
    return EGifPutScreenDesc(gif, image.width, image.height, kBitsPerPixel, 0, &map) == GIF_OK
        && (!indexed.transparentIndex || WriteTransparency(gif, *indexed.transparentIndex))
        && EGifPutImageDesc(gif, 0, 0, image.width, image.height, false, nullptr) == GIF_OK
        && EGifPutLine(gif, indexed.indices.data(), static_cast<int>(indexed.indices.size())) == GIF_OK;
}

}

std::optional<RasterImage> DecodeGif(std::string_view bytes)
{
    const auto closeFile = [](GifFileType* file) { DGifCloseFile(file, nullptr); };
    const std::unique_ptr<GifFileType, decltype(closeFile)> gif(DGifOpen(&bytes, ReadBytes, nullptr), closeFile);
    if (!gif)
        return std::nullopt;

    int transparentIndex = NO_TRANSPARENT_COLOR;
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (DGifGetRecordType(gif.get(), &record) == GIF_OK) {
        if (record == IMAGE_DESC_RECORD_TYPE)
            return ReadPicture(gif.get(), transparentIndex);
        if (record != EXTENSION_RECORD_TYPE || !ReadExtension(gif.get(), transparentIndex))
            break;
    }
    return std::nullopt;
}

std::optional<std::string> EncodeGif(const RasterImage& image)
{
    std::string bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, WriteBytes, &error);
    if (!gif)
        return std::nullopt;
    const bool written = WritePicture(gif, image);
    // Closing comes first in the condition because it must run even after a failed write: it frees
    // gif, and it also appends the file's trailer.
    if (EGifCloseFile(gif, &error) == GIF_ERROR || !written)
        return std::nullopt;
    return bytes;
}

}
