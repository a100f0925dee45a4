/*
 * One atomic value either fixes the time or, as the lowest time_t, sends Now() to the system
 * clock.
 */
#include "base/Clock.h"

#include <atomic>
#include <limits>

namespace {

constexpr time_t kSystemClock = std::numeric_limits<time_t>::min();
std::atomic<time_t> gFixedTime = kSystemClock;

}

time_t Now()
{
    const time_t fixed = gFixedTime;
    return fixed == kSystemClock ? time(nullptr) : fixed;
}

void SetFixedTime(std::optional<time_t> time)
{
    gFixedTime = time.value_or(kSystemClock);
}
