#pragma once

#include "kit/app/Message.h"
#include "kit/support/Locker.h"

#include <deque>
#include <optional>

class BLooper;

namespace kit {

// The side of a looper that other threads touch: its lock and its queue. They keep it alive while they do, so
// the looper itself may go at any moment.
struct LooperPort {
    struct Delivery {
        BMessage message;
        uint64 target; // A handler's token, or one of the two below.
    };
    static constexpr uint64 kPreferredHandler = 0;
    static constexpr uint64 kQuit = UINT64_MAX;

    LooperPort(BLooper*, uint64 token);
    ~LooperPort();

    status_t Post(Delivery);
    std::optional<Delivery> Take();
    bool IsEmpty();

    // Returns at a posting, at Wake(), when the descriptor (-1 for none) is readable, or after the timeout.
    // `handled` is what `requests` was when the looper last looked for work.
    void Wait(int descriptor, bigtime_t timeout, uint64 handled);
    // Safe in a signal handler.
    void Wake();

    void Close();
    void WaitUntilClosed();

    BLooper* const looper;
    const uint64 token;
    BLocker lock;
    std::atomic<thread_id> thread = -1;
    std::atomic<bool> running = false;

    // For telling when the looper has come to rest. Postings and wake-ups count as requests.
    std::atomic<uint64> requests = 1;
    std::atomic<uint64> handledRequests = 0;
    std::atomic<uint64> rounds = 0;
    std::atomic<uint64> waitsForUser = 0;

private:
    const int fWakeDescriptor;
    std::mutex fMutex;
    std::condition_variable fClosing;
    std::deque<Delivery> fQueue;
    bool fSleeping = false;
    bool fClosed = false;
};

}
