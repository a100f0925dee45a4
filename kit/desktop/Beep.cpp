/*
 * Keeps a set of event names under a lock and rings the backend's bell for names in it.
 */
#include "kit/desktop/Beep.h"

#include "kit/backend/Backend.h"

#include <mutex>
#include <set>
#include <string>

using kit::Backend;

namespace {

std::mutex gMutex;
std::set<std::string> gEvents;

bool IsKnownEvent(const char* name)
{
    // Released on return, so system_beep rings the bell without holding it.
    const std::lock_guard lock(gMutex);
    return gEvents.contains(name);
}

}

status_t add_system_beep_event(const char* name, uint32)
{
    const std::lock_guard lock(gMutex);
    gEvents.insert(name);
    return B_OK;
}

status_t system_beep(const char* name)
{
    if (!IsKnownEvent(name))
        return B_NAME_NOT_FOUND;
    Backend::Get().Bell();
    return B_OK;
}
