/*
 * Hands out a recursive lock by turns. The mutex guards the queue and the change of owner, while
 * fCount belongs to the thread that owns the lock.
 */
#include "kit/support/Locker.h"

#include "kit/support/OS.h"

#include <cassert>

BLocker::BLocker(const char*) { }

status_t BLocker::LockWithTimeout(bigtime_t timeout)
{
    if (IsLocked()) {
        ++fCount;
        return B_OK;
    }

    std::unique_lock guard(fMutex);
    // A newcomer joins the queue even when the lock is free but others wait, or it would overtake
    // them.
    if (fClosed || fOwner >= 0 || !fWaiting.empty()) {
        if (status_t status = WaitForTurn(guard, timeout); status != B_OK)
            return status;
    }
    fOwner.store(find_thread(), std::memory_order_relaxed);
    fCount = 1;
    return B_OK;
}

status_t BLocker::WaitForTurn(std::unique_lock<std::mutex>& guard, bigtime_t timeout)
{
    const thread_id self = find_thread();
    const auto ready = [&] { return fClosed || (fOwner < 0 && fWaiting.front() == self); };

    fWaiting.push_back(self);
    bool inTime = true;
    if (timeout == B_INFINITE_TIMEOUT)
        fReleased.wait(guard, ready);
    else
        inTime = fReleased.wait_for(guard, std::chrono::microseconds(timeout), ready);
    // Leaves the queue on every outcome: a thread that gave up but stayed in front would block all
    // behind it.
    std::erase(fWaiting, self);

    if (!inTime)
        return B_TIMED_OUT;
    return fClosed ? B_BAD_VALUE : B_OK;
}

void BLocker::Unlock()
{
    assert(IsLocked() && "only the owner unlocks");
    if (!IsLocked() || --fCount > 0)
        return;

    std::lock_guard guard(fMutex);
    fOwner.store(-1, std::memory_order_relaxed);
    // Wakes all, since only the front thread may go on and the condition cannot pick it.
    if (!fWaiting.empty())
        fReleased.notify_all();
}

bool BLocker::IsLocked() const
{
    return fOwner.load(std::memory_order_relaxed) == find_thread();
}

int32 BLocker::UnlockAll()
{
    if (!IsLocked())
        return 0;
    const int32 count = fCount;
    // Makes one Unlock() enough: three nested locks answer 3.
    fCount = 1;
    Unlock();
    return count;
}

void BLocker::Relock(int32 count)
{
    // Lock() already counts one.
    if (count > 0 && Lock())
        fCount += count - 1;
}

void BLocker::Close()
{
    std::lock_guard guard(fMutex);
    fClosed = true;
    fOwner = -1;
    fReleased.notify_all();
}
