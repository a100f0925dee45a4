/*
 * Unflattens arbitrary bytes, aborts unless an accepted message flattens to exactly those bytes,
 * then prints it and reads its fields.
 */
#include "kit/app/Message.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    BMessage message;
    if (message.Unflatten(bytes) != B_OK)
        return 0;
    if (message.Flatten() != bytes)
        std::abort();

    message.PrintToStream();
    const char* name;
    for (int32 index = 0; message.GetInfo(B_ANY_TYPE, index, &name, nullptr) == B_OK; ++index) {
        entry_ref ref;
        BMessage inner;
        // Both lookups run whatever the field's type, so mismatches are exercised too.
        message.FindRef(name, &ref);
        message.FindMessage(name, &inner);
    }
    return 0;
}
