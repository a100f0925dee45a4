#pragma once

#include "kit/support/SupportDefs.h"

void snooze(bigtime_t duration);

// A clock that never goes back; its zero means nothing.
bigtime_t system_time();

// The calling thread. Threads have no names here, so any other argument answers B_NAME_NOT_FOUND.
thread_id find_thread(const char* name = nullptr);
