// The message loop. Other threads reach a looper only through its port, which they get from the registry: that is
// what makes posting to and locking a looper that is gone harmless. All members of BLooper itself belong to the
// thread that holds the lock.

#include "kit/app/Looper.h"

#include "kit/app/HandlerRegistry.h"
#include "kit/app/LooperPort.h"
#include "kit/support/OS.h"

#include <future>
#include <thread>
#include <utility>

using kit::HandlerRegistry;
using kit::LooperPort;

namespace {

// Set only while Loop() runs, so Current() is null in a thread without a loop.
thread_local BLooper* tCurrentLooper = nullptr;

// The address of a looper that is gone may by now be that of a plain handler.
std::shared_ptr<LooperPort> PortOf(const BLooper* looper)
{
    HandlerRegistry::Entry entry = HandlerRegistry::Get().Find(looper);
    // A plain handler's entry holds its looper's port, whose token is not the handler's own.
    return entry.port && entry.port->token == entry.token ? std::move(entry.port) : nullptr;
}

}

BLooper::BLooper(const char* name)
    : BHandler(name)
    , fPort(std::make_shared<LooperPort>(this, HandlerRegistry::Get().Find(this).token))
{
    // The looper is also one of its own handlers. This puts its port in the registry; before that,
    // PortOf() finds nothing and posting fails.
    AddHandler(this);
}

BLooper::~BLooper()
{
    // The looper is in this list too, so after the loop PortOf() no longer finds it. Closing the
    // port comes last and releases a thread that waits in Quit().
    for (BHandler* handler : HandlerRegistry::Get().HandlersOf(fPort.get())) {
        handler->fLooper = nullptr;
        HandlerRegistry::Get().SetPort(handler, nullptr);
    }
    fPort->Close();
}

thread_id BLooper::Run()
{
    if (fPort->running.exchange(true))
        return Thread();

    // Lets Run() return the new thread's id only once that thread has stored it in the port.
    std::promise<thread_id> started;
    std::future<thread_id> thread = started.get_future();
    std::thread([this, started = std::move(started)]() mutable {
        started.set_value(fPort->thread = find_thread());
        Loop();
        // A looper started this way deletes itself, so it must have been made with new, and nobody
        // else may delete it.
        delete this;
    }).detach();
    // Only the local future is used here, because the looper may already have quit and been
    // deleted.
    return thread.get();
}

void BLooper::Loop()
{
    // Set here as well as in Run(), since BApplication::Run() calls Loop() directly in its
    // caller's thread.
    fPort->thread = find_thread();
    fPort->running = true;
    tCurrentLooper = this;
    while (fPort->lock.Lock()) {
        ++fPort->rounds;
        // Read before looking for work and handed to Wait(), so that a request that comes in
        // between can be told from those already seen.
        const uint64 requests = fPort->requests;
        const bigtime_t timeout = ServeEvents();
        const bool dispatched = !fQuitting && DispatchNext();
        // Leaves with the lock held, so that Run() deletes the looper while no other thread has it
        // locked.
        if (fQuitting)
            break;
        const int descriptor = EventDescriptor();
        // Gives up every nesting level, including the one that BApplication::Run() took. Other
        // threads can get the lock between any two messages.
        fPort->lock.UnlockAll();
        if (!dispatched)
            fPort->Wait(descriptor, timeout, requests);
    }
    tCurrentLooper = nullptr;
}

bool BLooper::DispatchNext()
{
    std::optional<LooperPort::Delivery> delivery = fPort->Take();
    if (!delivery)
        return false;

    if (delivery->target == LooperPort::kQuit) {
        EndLoop();
    } else if (delivery->target == fPort->token) {
        Dispatch(std::move(delivery->message), this);
    } else if (delivery->target == LooperPort::kPreferredHandler) {
        BHandler* preferred = PreferredHandler();
        Dispatch(std::move(delivery->message), preferred ? preferred : this);
    } else if (const auto entry = HandlerRegistry::Get().Find(delivery->target); entry.port == fPort) {
        Dispatch(std::move(delivery->message), entry.handler);
    }
    return true;
}

void BLooper::Dispatch(BMessage message, BHandler* handler)
{
    // Dispatches can nest. The outer message is kept here and put back afterwards, so its
    // handler's pointer stays valid.
    auto outer = std::exchange(fCurrentMessage, std::make_unique<BMessage>(std::move(message)));
    DispatchMessage(fCurrentMessage.get(), handler);
    fCurrentMessage = std::move(outer);
}

void BLooper::DispatchMessage(BMessage* message, BHandler* handler)
{
    if (message->what != B_QUIT_REQUESTED || handler != this)
        handler->MessageReceived(message);
    else if (QuitRequested())
        Quit();
}

void BLooper::Quit()
{
    // This copy keeps the port alive when the looper is deleted below or by its own thread. A
    // looper that never ran is deleted here; one that quits in its own thread ends after the
    // current dispatch; from any other thread the call waits.
    const std::shared_ptr<LooperPort> port = fPort;
    if (!port->running) {
        if (port->lock.Lock())
            delete this;
    } else if (port->thread == find_thread()) {
        EndLoop();
    } else {
        port->Post({ BMessage(), LooperPort::kQuit });
        // The loop needs the lock to take the quit message, so all levels held by the caller must
        // go before the wait. From here on the object may be gone, and only the port is used.
        port->lock.UnlockAll();
        port->WaitUntilClosed();
    }
}

status_t BLooper::PostMessage(uint32 what)
{
    return PostMessage(what, this);
}

status_t BLooper::PostMessage(const BMessage* message)
{
    return PostMessage(message, this);
}

status_t BLooper::PostMessage(uint32 what, BHandler* handler)
{
    const BMessage message(what);
    return PostMessage(&message, handler);
}

status_t BLooper::PostMessage(const BMessage* message, BHandler* handler)
{
    if (!message)
        return B_BAD_VALUE;
    const auto port = PortOf(this);
    if (!port)
        return B_BAD_PORT_ID;
    // The preferred handler is looked up when the message is dispatched, not now.
    if (!handler)
        return port->Post({ *message, LooperPort::kPreferredHandler });
    if (handler == this)
        return port->Post({ *message, port->token });
    const auto entry = HandlerRegistry::Get().Find(handler);
    // A handler that is gone or belongs to another looper is refused.
    return entry.port == port ? port->Post({ *message, entry.token }) : B_BAD_VALUE;
}

bool BLooper::IsMessageWaiting() const
{
    return !fPort->IsEmpty();
}

status_t BLooper::LockWithTimeout(bigtime_t timeout)
{
    const auto port = PortOf(this);
    return port ? port->lock.LockWithTimeout(timeout) : B_BAD_VALUE;
}

void BLooper::Unlock()
{
    if (const auto port = PortOf(this); port && port->lock.IsLocked())
        port->lock.Unlock();
}

bool BLooper::IsLocked() const
{
    const auto port = PortOf(this);
    return port && port->lock.IsLocked();
}

void BLooper::AddHandler(BHandler* handler)
{
    // A handler that already has a looper stays there; it must be removed from that one first.
    if (!handler || handler->fLooper)
        return;
    handler->fLooper = this;
    HandlerRegistry::Get().SetPort(handler, fPort);
}

bool BLooper::RemoveHandler(BHandler* handler)
{
    // The looper cannot remove itself: without its port in the registry nobody could lock it or
    // post to it.
    if (!handler || handler == this || handler->fLooper != this)
        return false;
    handler->fLooper = nullptr;
    HandlerRegistry::Get().SetPort(handler, nullptr);
    return true;
}

BHandler* BLooper::PreferredHandler() const
{
    const auto entry = HandlerRegistry::Get().Find(fPreferredToken);
    // If the handler has gone or changed loopers, the ports differ and there is no preferred
    // handler.
    return entry.port == fPort ? entry.handler : nullptr;
}

void BLooper::SetPreferredHandler(BHandler* handler)
{
    // Null finds an empty entry, whose token 0 clears the choice.
    fPreferredToken = HandlerRegistry::Get().Find(handler).token;
}

thread_id BLooper::Thread() const
{
    return fPort->thread;
}

BLooper* BLooper::Current()
{
    return tCurrentLooper;
}

std::vector<BMessenger> BLooper::RunningLoopers()
{
    std::vector<BMessenger> loopers;
    for (const HandlerRegistry::Entry& entry : HandlerRegistry::Get().Loopers()) {
        if (entry.port->running)
            loopers.emplace_back(entry.handler);
    }
    return loopers;
}

std::vector<BLooper::Activity> BLooper::OtherLoopersActivity()
{
    std::vector<Activity> activity;
    for (const HandlerRegistry::Entry& entry : HandlerRegistry::Get().Loopers()) {
        const LooperPort& port = *entry.port;
        if (!port.running || entry.handler == tCurrentLooper)
            continue;
        // The order of the two reads matters. With 5 handled, a request that arrives before the
        // second read makes that 6, and the counts differ; read the other way round, 5 and 5 could
        // hide it.
        const uint64 handled = port.handledRequests;
        const uint64 requests = port.requests;
        activity.push_back({ port.token, requests, port.rounds, port.waitsForUser, handled == requests });
    }
    return activity;
}

void BLooper::NoteWaitingForUser()
{
    // Does nothing in a thread that runs no loop.
    if (tCurrentLooper)
        ++tCurrentLooper->fPort->waitsForUser;
}

void BLooper::Wake() const
{
    fPort->Wake();
}
