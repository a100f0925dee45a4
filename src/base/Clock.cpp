#include "base/Clock.h"

#include <atomic>
#include <limits>

namespace {

constexpr time_t kSystemClock = std::numeric_limits<time_t>::min();
std::atomic<time_t> sFixedTime = kSystemClock;

}

time_t Now()
{
    const time_t fixed = sFixedTime;
    return fixed == kSystemClock ? time(nullptr) : fixed;
}

void SetFixedTime(std::optional<time_t> time)
{
    sFixedTime = time.value_or(kSystemClock);
}
