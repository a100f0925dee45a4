#pragma once

#include "kit/app/Message.h"

class BHandler;
class BLooper;

// The address of a handler that stays safe to use after the handler has gone. Sending never waits.
class BMessenger {
public:
    constexpr BMessenger() = default;
    // Targets the handler, which may be a looper itself and may join its looper later; with a null handler, the
    // looper's preferred handler. Either pointer may be stale: the messenger is then invalid.
    explicit BMessenger(const BHandler*, const BLooper* = nullptr);

    // Whether the target still exists and belongs to a looper.
    bool IsValid() const;

    // B_BAD_PORT_ID when the target is gone. A message whose target goes while it waits is dropped.
    status_t SendMessage(uint32 what) const;
    status_t SendMessage(const BMessage*) const;

    // Locks the target's looper; only then are the pointers of Target() safe to use. Unlock through the looper.
    bool LockTarget() const { return LockTargetWithTimeout(B_INFINITE_TIMEOUT) == B_OK; }
    status_t LockTargetWithTimeout(bigtime_t timeout) const;
    // Null for a target that is gone, and for a preferred handler.
    BHandler* Target(BLooper** looper = nullptr) const;

    bool operator==(const BMessenger&) const = default;

private:
    uint64 fToken = 0;
    bool fPreferred = false;
};
