/*
 * Parses arbitrary bytes as a moon list and computes with every date found; only a crash fails.
 */
#include "base/CalDay.h"
#include "model/Moonday.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const Moonday& moonday : ParseMoonList({ reinterpret_cast<const char*>(data), size }))
        DiffDays(str2CDay(moonday.date), { 2026, 12, 1 });
    return 0;
}
