#pragma once

#include "kit/support/Locker.h"

// Holds a lock for a scope: that of a BLocker, a BLooper, or anything else with Lock() and Unlock(). What it is given
// may be null, or a looper that is gone: ask IsLocked().
class BAutolock {
public:
    explicit BAutolock(BLocker& locker)
        : BAutolock(&locker)
    {
    }
    template <typename Lockable> explicit BAutolock(Lockable* lockable)
    {
        if (lockable && lockable->Lock())
            fHeld = { lockable, [](void* held) { static_cast<Lockable*>(held)->Unlock(); } };
    }
    BAutolock(const BAutolock&) = delete;
    BAutolock& operator=(const BAutolock&) = delete;

    ~BAutolock()
    {
        if (fHeld.lockable)
            fHeld.unlock(fHeld.lockable);
    }

    bool IsLocked() const { return fHeld.lockable != nullptr; }

private:
    struct Held {
        void* lockable = nullptr;
        void (*unlock)(void*) = nullptr;
    };

    Held fHeld;
};
