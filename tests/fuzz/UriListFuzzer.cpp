/*
 * Aborts if a path taken from an arbitrary URI list is not absolute or contains a null byte.
 */
#include "kit/backend/UriList.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const std::string& path : kit::LocalPathsOfUriList({ reinterpret_cast<const char*>(data), size })) {
        if (!path.starts_with('/') || path.find('\0') != std::string::npos)
            std::abort();
    }
    return 0;
}
