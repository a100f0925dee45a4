/*
 * Feeds the same arbitrary text to both readers of language files; nothing is compared, so only a
 * crash fails.
 */
#include "settings/LanguageFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ParseLanguageFile(text);
    LanguageCodeOfFile(text);
    return 0;
}
