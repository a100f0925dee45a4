#pragma once

#include "kit/app/Looper.h"
#include "kit/support/Locker.h"

// Holds a lock or a looper's lock for a scope. The looper may be null or gone: ask IsLocked().
class BAutolock {
public:
    explicit BAutolock(BLocker& locker)
        : BAutolock(&locker)
    {
    }
    explicit BAutolock(BLocker* locker)
        : fLocker(locker && locker->Lock() ? locker : nullptr)
    {
    }
    explicit BAutolock(BLooper* looper)
        : fLooper(looper && looper->Lock() ? looper : nullptr)
    {
    }
    BAutolock(const BAutolock&) = delete;
    BAutolock& operator=(const BAutolock&) = delete;

    ~BAutolock()
    {
        if (fLocker)
            fLocker->Unlock();
        if (fLooper)
            fLooper->Unlock();
    }

    bool IsLocked() const { return fLocker || fLooper; }

private:
    BLocker* fLocker = nullptr;
    BLooper* fLooper = nullptr;
};
