#pragma once

#include <mutex>

namespace kit {

// A pop-up menu belongs to no window, yet its owner may change or delete it while the open menu's thread
// delivers a choice. This one lock, held for moments only, keeps the two apart. No looper is locked under it.
class MenuLock {
public:
    MenuLock() { Mutex().lock(); }
    ~MenuLock() { Mutex().unlock(); }
    MenuLock(const MenuLock&) = delete;
    MenuLock& operator=(const MenuLock&) = delete;

private:
    static std::recursive_mutex& Mutex()
    {
        static std::recursive_mutex mutex;
        return mutex;
    }
};

}
