#pragma once

#include "kit/support/OS.h"

// Polls until the condition holds; false when it still does not after the timeout.
template <typename Condition> [[nodiscard]] bool WaitUntil(Condition&& condition, bigtime_t timeout = 30'000'000)
{
    const bigtime_t deadline = system_time() + timeout;
    while (!condition()) {
        if (system_time() > deadline)
            return false;
        snooze(2000);
    }
    return true;
}
