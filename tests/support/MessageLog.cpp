/*
 * Keeps messages under a mutex and hands out copies, so a test can look through them while another
 * thread adds more. Drain uses a marker message to learn that a looper has worked off its queue.
 */
#include "tests/support/MessageLog.h"

#include "kit/app/Looper.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

namespace {

std::string CodeText(uint32 code)
{
    // A code holds its first character in the highest byte, so 'OUIx' reads back in order.
    return { char(code >> 24), char(code >> 16), char(code >> 8), char(code) };
}

struct Marker : BHandler {
    void MessageReceived(BMessage*) override { reached = true; }
    std::atomic<bool> reached = false;
};

}

void MessageLog::Add(const BMessage& message)
{
    std::lock_guard guard(fMutex);
    fMessages.push_back(message);
}

void MessageLog::Clear()
{
    std::lock_guard guard(fMutex);
    fMessages.clear();
}

std::vector<BMessage> MessageLog::All() const
{
    std::lock_guard guard(fMutex);
    return fMessages;
}

std::vector<BMessage> MessageLog::With(uint32 what) const
{
    // All takes the lock itself. Taking it here too would deadlock, as std::mutex is not
    // recursive.
    std::vector<BMessage> messages = All();
    std::erase_if(messages, [what](const BMessage& message) { return message.what != what; });
    return messages;
}

std::string MessageLog::Codes() const
{
    std::string codes;
    for (const BMessage& message : All())
        codes += (codes.empty() ? "" : " ") + CodeText(message.what);
    return codes;
}

BMessage MessageLog::WaitFor(uint32 what) const
{
    if (WaitUntil([&] { return !With(what).empty(); }))
        return With(what).front();
    ADD_FAILURE() << "no '" << CodeText(what) << "' among: " << Codes();
    return BMessage();
}

void Drain(BMessenger target)
{
    BLooper* looper;
    if (!target.LockTarget())
        return;
    target.Target(&looper);
    // Made while the looper is still locked, because the bare pointer may dangle after Unlock.
    const BMessenger looperItself(looper);
    Marker marker;
    looper->AddHandler(&marker);
    // A looper handles messages in order, so the marker is reached after everything posted
    // earlier.
    looper->PostMessage('mark', &marker);
    looper->Unlock();

    EXPECT_TRUE(WaitUntil([&] { return marker.reached || !marker.Looper(); }));
    if (looperItself.LockTarget()) {
        // The marker lives on this stack and must leave the looper before the function returns.
        looper->RemoveHandler(&marker);
        looper->Unlock();
    }
    EXPECT_TRUE(WaitUntil([&] { return !BMessenger(&marker).IsValid(); }));
}
