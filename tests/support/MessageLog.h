#pragma once

#include "kit/app/Messenger.h"

#include <mutex>

// Messages that one thread records and the test reads.
class MessageLog {
public:
    void Add(const BMessage&);
    void Clear();

    std::vector<BMessage> All() const;
    std::vector<BMessage> With(uint32 what) const;
    // The codes in order, such as "OUIx WUIx".
    std::string Codes() const;

    // Waits for a message with this code and answers the first; the test fails when none comes.
    BMessage WaitFor(uint32 what) const;

private:
    mutable std::mutex fMutex;
    std::vector<BMessage> fMessages;
};

// Returns when the target's looper has handled everything posted to it so far, or is gone.
void Drain(BMessenger target);
