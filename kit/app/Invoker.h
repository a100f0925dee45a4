#pragma once

#include "kit/app/Messenger.h"

#include <memory>

// A message and where it goes: the common base of controls, menu items and lists. It owns the message.
class BInvoker {
public:
    BInvoker() = default;
    BInvoker(BMessage*, const BHandler*, const BLooper* = nullptr);
    BInvoker(BMessage*, BMessenger target);
    virtual ~BInvoker() = default;

    virtual status_t SetMessage(BMessage*);
    BMessage* Message() const { return fMessage.get(); }
    uint32 Command() const { return fMessage ? fMessage->what : 0; }

    virtual status_t SetTarget(BMessenger);
    status_t SetTarget(const BHandler* handler, const BLooper* looper = nullptr)
    {
        return SetTarget(BMessenger(handler, looper));
    }
    BMessenger Messenger() const { return fTarget; }
    BHandler* Target(BLooper** looper = nullptr) const { return fTarget.Target(looper); }
    // Whether a target was ever set, even one that has gone since.
    bool HasTarget() const { return fTarget != BMessenger(); }

    // Sends the given message, or else its own.
    virtual status_t Invoke(BMessage* = nullptr);

private:
    std::unique_ptr<BMessage> fMessage;
    BMessenger fTarget;
};
