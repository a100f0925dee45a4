#pragma once

#include "kit/support/SupportDefs.h"

#include <string>

inline constexpr size_t B_MIME_TYPE_LENGTH = 256;
inline constexpr const char* B_DIRECTORY_MIME_TYPE = "application/x-vnd.Be-directory";

// The value is the icon's width and height in pixels. Icons are B_CMAP8 bitmaps.
enum icon_size {
    B_MINI_ICON = 16,
    B_LARGE_ICON = 32,
};

namespace kit {

// Fills a buffer of B_MIME_TYPE_LENGTH bytes; B_ENTRY_NOT_FOUND for an empty text.
status_t CopyMimeText(const std::string& text, char* buffer);

}
