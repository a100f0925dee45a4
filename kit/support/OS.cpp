/*
 * Wraps sleeping, the steady clock and the thread's id in the kit's own types.
 */
#include "kit/support/OS.h"

#include <chrono>
#include <thread>
#include <unistd.h>

void snooze(bigtime_t duration)
{
    std::this_thread::sleep_for(std::chrono::microseconds(duration));
}

bigtime_t system_time()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

thread_id find_thread(const char* name)
{
    // Kept per thread, so each thread asks the system once.
    thread_local const thread_id self = gettid();
    return name ? B_NAME_NOT_FOUND : self;
}
