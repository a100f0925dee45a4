#include "kit/storage/AttributeFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto attributes = ParseAttributes({ reinterpret_cast<const char*>(data), size });
    if (attributes && ParseAttributes(FlattenAttributes(*attributes)) != attributes)
        std::abort();
    return 0;
}
