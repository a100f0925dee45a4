/*
 * Aborts when attributes parsed from the input are no longer equal after being flattened and
 * parsed again.
 */
#include "kit/storage/AttributeFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto attributes = kit::ParseAttributes({ reinterpret_cast<const char*>(data), size });
    if (attributes && kit::ParseAttributes(kit::FlattenAttributes(*attributes)) != attributes)
        std::abort();
    return 0;
}
