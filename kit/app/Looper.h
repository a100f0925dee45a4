#pragma once

#include "kit/app/Handler.h"
#include "kit/app/Message.h"
#include "kit/app/Messenger.h"

#include <memory>
#include <vector>

namespace kit {
struct LooperPort;
}

// A thread that dispatches messages to its handlers, one at a time, in posting order, holding the looper's lock.
// A looper is made with new, starts unlocked, and deletes itself when it quits.
//
// PostMessage(), Lock(), LockWithTimeout(), Unlock() and IsLocked() may be called from any thread, even for a
// looper that is gone: they fail without touching it. Everything else needs the lock once the looper runs.
class BLooper : public BHandler {
public:
    explicit BLooper(const char* name = nullptr);
    ~BLooper() override;

    virtual thread_id Run();

    // In the looper's own thread this returns, and the looper goes when the current dispatch ends. From another
    // thread, which should hold the lock and loses it, this waits until the messages posted so far are handled
    // and the looper is gone. A looper that never ran is deleted at once.
    virtual void Quit();
    virtual bool QuitRequested() { return true; }

    // The message is copied. Without a handler it goes to the looper itself, with a null one to the preferred one.
    status_t PostMessage(uint32 what);
    status_t PostMessage(const BMessage*);
    status_t PostMessage(uint32 what, BHandler*);
    status_t PostMessage(const BMessage*, BHandler*);

    virtual void DispatchMessage(BMessage*, BHandler*);

    // The one message object that all handlers of this dispatch see and may change.
    BMessage* CurrentMessage() const { return fCurrentMessage.get(); }
    std::unique_ptr<BMessage> DetachCurrentMessage() { return std::move(fCurrentMessage); }
    bool IsMessageWaiting() const;

    bool Lock() { return LockWithTimeout(B_INFINITE_TIMEOUT) == B_OK; }
    status_t LockWithTimeout(bigtime_t timeout);
    void Unlock();
    // Whether the calling thread holds the lock.
    bool IsLocked() const;

    // The looper does not own its handlers. A handler that is deleted leaves by itself.
    void AddHandler(BHandler*);
    bool RemoveHandler(BHandler*);
    BHandler* PreferredHandler() const;
    void SetPreferredHandler(BHandler*);

    // -1 before Run().
    thread_id Thread() const;
    // The looper whose thread is calling, if there is one.
    static BLooper* Current();
    // Oldest first.
    static std::vector<BMessenger> RunningLoopers();

    // What a test needs to tell that the program has come to rest. The counters only grow.
    struct Activity {
        uint64 token;
        uint64 requests; // postings and wake-ups
        uint64 rounds; // of the loop; it stands still while one message is handled
        uint64 waitsForUser;
        bool isIdle;
    };
    // Of every running looper but the calling thread's, oldest first.
    static std::vector<Activity> OtherLoopersActivity();

protected:
    // The calling thread has looked whether the user is done, and will look again.
    static void NoteWaitingForUser();

    // For a looper with a source of events beside its queue. Both are called in its thread, with the lock, before
    // each message and before it sleeps. It sleeps until the descriptor is readable, and at most for the time
    // that ServeEvents() answered.
    virtual bigtime_t ServeEvents() { return B_INFINITE_TIMEOUT; }
    virtual int EventDescriptor() const { return -1; }
    // Has ServeEvents() called soon. Safe in any thread and in a signal handler.
    void Wake() const;

    // Dispatches a message that did not come through the queue, also from inside another dispatch.
    void Dispatch(BMessage, BHandler*);

    // Dispatches in the calling thread until the looper quits, and returns with the lock held.
    void Loop();
    void EndLoop() { fQuitting = true; }
    bool IsQuitting() const { return fQuitting; }

private:
    bool DispatchNext();

    const std::shared_ptr<kit::LooperPort> fPort;
    std::unique_ptr<BMessage> fCurrentMessage;
    uint64 fPreferredToken = 0;
    bool fQuitting = false;
};
