/*
 * Loads and saves bitmaps as image files by joining the file helpers to the image codecs.
 */
#include "kit/translation/TranslationUtils.h"

#include "kit/interface/Bitmap.h"
#include "kit/storage/AtomicFile.h"
#include "kit/translation/ImageCodec.h"

using kit::BitmapOfImage;
using kit::DecodeImage;
using kit::EncodeImage;
using kit::ImageOfBitmap;
using kit::ReadWholeFile;
using kit::WriteFileAtomically;

std::unique_ptr<BBitmap> BTranslationUtils::GetBitmap(const char* path)
{
    std::string bytes;
    if (ReadWholeFile(path, bytes) != B_OK)
        return nullptr;
    const auto image = DecodeImage(bytes);
    return image ? BitmapOfImage(*image) : nullptr;
}

status_t BTranslationUtils::WriteBitmap(const BBitmap& bitmap, const char* path, uint32 format, mode_t mode)
{
    // Encoding comes first, so an image that cannot be encoded gives B_BAD_VALUE and leaves a file
    // already at `path` untouched.
    const auto bytes = EncodeImage(ImageOfBitmap(bitmap), format);
    return bytes ? WriteFileAtomically(path, *bytes, mode) : B_BAD_VALUE;
}
