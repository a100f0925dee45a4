/*
 * Copies text into a fixed buffer, cutting it to 255 bytes plus the final zero.
 */
#include "kit/storage/Mime.h"

#include <cstdio>

namespace kit {

status_t CopyMimeText(const std::string& text, char* buffer)
{
    std::snprintf(buffer, B_MIME_TYPE_LENGTH, "%s", text.c_str());
    return text.empty() ? B_ENTRY_NOT_FOUND : B_OK;
}

}
