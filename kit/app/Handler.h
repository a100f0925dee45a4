#pragma once

#include "kit/support/SupportDefs.h"

#include <atomic>
#include <string>

class BLooper;
class BMessage;

// Something that messages can be sent to. It gets them in its looper's thread, with the looper locked.
class BHandler {
public:
    explicit BHandler(const char* name = nullptr);
    BHandler(const BHandler&) = delete;
    BHandler& operator=(const BHandler&) = delete;
    virtual ~BHandler();

    // Hands the message to the next handler.
    virtual void MessageReceived(BMessage*);

    const char* Name() const { return fName.c_str(); }
    void SetName(const char* name) { fName = name ? name : ""; }

    BLooper* Looper() const { return fLooper; }
    // False when the handler belongs to no looper.
    bool LockLooper();
    void UnlockLooper();

    // The looper, unless another handler was set; a looper itself has none.
    BHandler* NextHandler() const;
    void SetNextHandler(BHandler*);

private:
    friend class BLooper;

    std::string fName;
    std::atomic<BLooper*> fLooper = nullptr;
    uint64 fNextToken = 0;
};
