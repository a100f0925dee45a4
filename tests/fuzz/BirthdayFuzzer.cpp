#include "timeline/Birthday.h"

#include <cstdint>
#include <cstdlib>

// Whatever is read as a birthday comes round within a year.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr qj_calday kFrom { 2026, 12, 1 };
    if (const auto day = ParseBirthday({ reinterpret_cast<const char*>(data), size })) {
        const int32 days = DiffDays(NextAnniversary(*day, kFrom), kFrom);
        if (days < 0 || days > 365)
            std::abort();
    }
    return 0;
}
