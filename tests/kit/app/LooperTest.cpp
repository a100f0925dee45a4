/*
 * Tests a looper with its real thread: delivery order, locking, quitting and the way a message
 * travels through handlers. Start() makes a looper whose messages go first into the log, then to
 * the test's action, then to the base class. The tests post or send something, wait for the log or
 * drain the queue, and compare what was logged.
 */
#include "kit/app/Looper.h"
#include "kit/support/Autolock.h"
#include "tests/support/MessageLog.h"
#include "tests/support/Wait.h"

#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

using Action = std::function<void(BMessage*)>;

template <typename Base> struct Acting : Base {
    explicit Acting(Action action)
        : action(std::move(action))
    {
    }
    void MessageReceived(BMessage* message) override
    {
        action(message);
        Base::MessageReceived(message);
    }
    Action action;
};

class Looper : public testing::Test {
protected:
    // Starts a looper that logs each message and then acts on it.
    void Start(Action action = [](BMessage*) {})
    {
        looper = new Acting<BLooper>([this, action](BMessage* message) {
            log.Add(*message);
            action(message);
        });
        messenger = BMessenger(looper);
        looper->Run();
    }

    void TearDown() override
    {
        // A test may have quit the looper already; then the lock fails and nothing is left to
        // quit.
        if (messenger.LockTarget())
            looper->Quit();
    }

    MessageLog log;
    BLooper* looper = nullptr;
    BMessenger messenger;
};

TEST_F(Looper, KeepsEachSendersOrder)
{
    constexpr int32 kSenders = 4, kMessages = 500;
    Start();
    std::vector<std::jthread> senders;
    for (int32 sender = 0; sender < kSenders; ++sender) {
        senders.emplace_back([this, sender] {
            BMessage message(sender);
            for (int32 number = 0; number < kMessages; ++number) {
                message.SetInt32("number", number);
                messenger.SendMessage(&message);
            }
        });
    }
    // Clearing joins the threads, so all 2000 messages are sent before the drain begins.
    senders.clear();
    Drain(messenger);

    // Holds the number expected next from each sender; messages of different senders may mix, but
    // those of one must count 0, 1, 2 without a gap.
    std::vector<int32> next(kSenders);
    for (const BMessage& message : log.All())
        ASSERT_EQ(message.GetInt32("number"), next[message.what]++);
    EXPECT_EQ(next, std::vector<int32>(kSenders, kMessages));
}

TEST_F(Looper, HandlesAMessagePostedDuringADispatchAfterIt)
{
    Start([this](BMessage* message) {
        if (message->what != 'outr')
            return;
        // Posted from inside the dispatch, so innr has to wait although it is queued before done
        // is logged.
        looper->PostMessage('innr');
        log.Add(BMessage('done'));
    });
    looper->PostMessage('outr');
    log.WaitFor('innr');
    EXPECT_EQ(log.Codes(), "outr done innr");
}

TEST_F(Looper, LockWaitsForTheDispatchToEnd)
{
    std::promise<void> mayEnd;
    bool ended = false;
    Start([&](BMessage*) {
        BAutolock nested(looper);
        mayEnd.get_future().wait();
        ended = true;
    });
    looper->PostMessage('wait');
    log.WaitFor('wait');

    // The limit is in microseconds, so this gives up after one millisecond while the dispatch
    // still holds the lock.
    EXPECT_EQ(looper->LockWithTimeout(1000), B_TIMED_OUT);
    EXPECT_FALSE(looper->IsLocked());
    mayEnd.set_value();
    BAutolock lock(looper);
    EXPECT_TRUE(ended);
}

TEST_F(Looper, ABusyLooperStillLetsOthersLock)
{
    std::atomic<bool> busy = true;
    Start([&](BMessage* message) {
        if (busy)
            looper->PostMessage(message);
    });
    looper->PostMessage('spin');
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(BAutolock(looper).IsLocked());
    // The action refers to this local flag, so the circling message must come to rest before the
    // test body returns.
    busy = false;
    Drain(messenger);
}

TEST_F(Looper, OneThatHasQuitRefusesLocksAndMessages)
{
    Start();
    // Under the lock the looper cannot dispatch, so last is still queued when Quit() begins and
    // has to be handled before it returns.
    looper->Lock();
    looper->PostMessage('last');
    looper->Quit();

    EXPECT_EQ(log.Codes(), "last");
    EXPECT_FALSE(looper->Lock());
    EXPECT_EQ(looper->PostMessage('late'), B_BAD_PORT_ID);
    EXPECT_EQ(messenger.SendMessage('late'), B_BAD_PORT_ID);
    EXPECT_FALSE(messenger.IsValid());
    EXPECT_FALSE(BMessenger(looper).IsValid());
}

TEST_F(Looper, ThreadsThatRaceWithItsEndComeToNoHarm)
{
    for (int round = 0; round < 50; ++round) {
        Start();
        std::jthread locker([this] {
            while (looper->Lock())
                looper->Unlock();
        });
        std::jthread sender([this] {
            while (messenger.SendMessage('ping') == B_OK)
                snooze(10);
        });
        looper->PostMessage(B_QUIT_REQUESTED);
        // Both threads stop only once the looper refuses them, and their joins at the end of the
        // round keep them off the next round's looper.
        ASSERT_TRUE(WaitUntil([this] { return !messenger.IsValid(); }));
    }
}

TEST_F(Looper, TheHandlerChainSharesTheCurrentMessage)
{
    Start();
    Acting<BHandler> parent([](BMessage* message) { message->AddInt32("seen", message->GetInt32("clicks")); });
    Acting<BHandler> child([this](BMessage*) { looper->CurrentMessage()->ReplaceInt32("clicks", 0); });
    looper->Lock();
    looper->AddHandler(&parent);
    looper->AddHandler(&child);
    child.SetNextHandler(&parent);
    looper->SetPreferredHandler(&child);

    BMessage click(B_MOUSE_DOWN);
    click.AddInt32("clicks", 2);
    // With no handler named, the message goes to the preferred one: child clears the clicks,
    // parent copies the 0 into "seen", and the looper at the end of the chain logs the result.
    BMessenger(nullptr, looper).SendMessage(&click);
    looper->Quit();

    EXPECT_EQ(log.WaitFor(B_MOUSE_DOWN).GetInt32("seen", -1), 0);
    EXPECT_EQ(click.GetInt32("clicks"), 2);
    EXPECT_EQ(child.Looper(), nullptr);
}

TEST_F(Looper, DropsAMessageWhoseHandlerWentWhileItWaited)
{
    Start();
    looper->Lock();
    auto handler = std::make_unique<BHandler>();
    const BMessenger target(handler.get());
    // A handler without a looper is no target yet; the same messenger becomes usable once the
    // handler is added.
    EXPECT_FALSE(target.IsValid());
    looper->AddHandler(handler.get());
    EXPECT_EQ(target.SendMessage('lost'), B_OK);

    // The successor very likely gets the same address.
    handler.reset();
    handler = std::make_unique<BHandler>();
    looper->AddHandler(handler.get());
    looper->PostMessage('kept', handler.get());
    looper->Quit();

    EXPECT_EQ(log.Codes(), "kept");
}

}
