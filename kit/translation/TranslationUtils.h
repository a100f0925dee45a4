#pragma once

#include "kit/translation/TranslatorFormats.h"

#include <memory>
#include <sys/types.h>

class BBitmap;

class BTranslationUtils {
public:
    // A B_RGBA32 bitmap of a PNG, JPEG, GIF or TGA file; null when it is missing or damaged.
    static std::unique_ptr<BBitmap> GetBitmap(const char* path);

    // Writes an image file with WriteFileAtomically; `mode` is that of a new file.
    static status_t WriteBitmap(const BBitmap& bitmap, const char* path, uint32 format, mode_t mode = 0644);
};
