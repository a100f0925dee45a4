// The values that kitattr sets and shows: any text is read or refused, any bytes are shown or refused, and a whole
// number shown and read again is the same. The first byte chooses the type; the raw type, whose text names a file, is
// left out.

#include "kit/storage/AttributeText.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto types = kit::AttributeTextTypes();
    if (size == 0)
        return 0;
    const kit::AttributeTextType& type = types[data[0] % (types.size() - 1)];
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);

    type.show(input);
    const auto bytes = type.parse(input);
    if (!bytes)
        return 0;
    const auto text = type.show(*bytes);
    if (!text || !text->ends_with('\n'))
        std::abort();
    const auto again = type.parse(text->substr(0, text->size() - 1));
    const bool whole = type.code == B_INT32_TYPE || type.code == B_INT64_TYPE || type.code == B_BOOL_TYPE;
    if (whole && again != bytes)
        std::abort();
    return 0;
}
