/*
 * Implements the scopes on one process-wide recursive locker.
 */
#include "base/ProjectLock.h"

#include "kit/support/Locker.h"
#include "kit/support/OS.h"

namespace {

BLocker& Locker()
{
    // Never destroyed, so threads still running at exit can use it.
    static auto* locker = new BLocker("project");
    return *locker;
}

}

ProjectLock::ProjectLock()
{
    Locker().Lock();
}

ProjectLock::~ProjectLock()
{
    Locker().Unlock();
}

ProjectLock::Released::Released()
    : fCount(Locker().UnlockAll())
{
}

ProjectLock::Released::~Released()
{
    // Restores the former nesting depth for the enclosing scopes.
    Locker().Relock(fCount);
}

void ProjectLock::Pause(bigtime_t duration)
{
    Released released;
    snooze(duration);
}
