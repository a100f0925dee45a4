#pragma once

#include "kit/support/SupportDefs.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

// A lock that is recursive for its owner. Waiting threads get it in the order they asked, so a busy looper
// cannot keep another thread out for ever.
class BLocker {
public:
    explicit BLocker(const char* name = nullptr);

    bool Lock() { return LockWithTimeout(B_INFINITE_TIMEOUT) == B_OK; }
    status_t LockWithTimeout(bigtime_t timeout);
    void Unlock();

    // Whether the calling thread holds the lock.
    bool IsLocked() const;
    // -1 while nobody holds it.
    thread_id LockingThread() const { return fOwner; }

    // Gives up all the calling thread's nested locks (there may be none) and answers their number for Relock().
    int32 UnlockAll();
    void Relock(int32 count);

    // From now on every request fails, also those that are waiting.
    void Close();

private:
    status_t WaitForTurn(std::unique_lock<std::mutex>&, bigtime_t timeout);

    std::mutex fMutex;
    std::condition_variable fReleased;
    std::vector<thread_id> fWaiting;
    std::atomic<thread_id> fOwner = -1;
    int32 fCount = 0;
    bool fClosed = false;
};
