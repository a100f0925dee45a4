/*
 * Carries messages from posting threads to the thread that runs a looper. Post() queues a delivery
 * under the mutex; the looper's thread drains the queue with Take() and sleeps in Wait() once it
 * is empty. A sleeping looper is woken through an eventfd, which ppoll() watches next to the
 * looper's own descriptor. Close() drops what is still queued, makes later postings fail and
 * releases the threads in WaitUntilClosed().
 */
#include "kit/app/LooperPort.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <utility>

namespace kit {

LooperPort::LooperPort(BLooper* looper, uint64 token)
    : looper(looper)
    , token(token)
    , fWakeDescriptor(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

LooperPort::~LooperPort()
{
    close(fWakeDescriptor);
}

status_t LooperPort::Post(Delivery delivery)
{
    std::unique_lock guard(fMutex);
    if (fClosed)
        return B_BAD_PORT_ID;
    fQueue.push_back(std::move(delivery));
    ++requests;
    const bool wasSleeping = std::exchange(fSleeping, false);
    guard.unlock();

    if (wasSleeping)
        Wake();
    return B_OK;
}

std::optional<LooperPort::Delivery> LooperPort::Take()
{
    std::lock_guard guard(fMutex);
    fSleeping = false;
    if (fQueue.empty())
        return std::nullopt;
    Delivery first = std::move(fQueue.front());
    fQueue.pop_front();
    return first;
}

bool LooperPort::IsEmpty()
{
    std::lock_guard guard(fMutex);
    return fQueue.empty();
}

void LooperPort::Wait(int descriptor, bigtime_t timeout, uint64 handled)
{
    {
        std::lock_guard guard(fMutex);
        if (!fQueue.empty() || timeout <= 0)
            return;
        // Set under the mutex that covered the emptiness check, so a posting is either seen there
        // or finds the flag and writes to the eventfd, even before ppoll() starts.
        fSleeping = true;
        handledRequests = handled;
    }

    pollfd sources[] = { { fWakeDescriptor, POLLIN, 0 }, { descriptor, POLLIN, 0 } };
    // Microseconds become seconds and nanoseconds: 2500000 gives 2 and 500000000.
    const timespec limit = { timeout / 1'000'000, timeout % 1'000'000 * 1000 };
    ppoll(sources, std::size(sources), timeout == B_INFINITE_TIMEOUT ? nullptr : &limit, nullptr);
    if (eventfd_t count; sources[0].revents)
        eventfd_read(fWakeDescriptor, &count);
}

void LooperPort::Wake()
{
    ++requests;
    eventfd_write(fWakeDescriptor, 1);
}

void LooperPort::Close()
{
    lock.Close();
    std::lock_guard guard(fMutex);
    fClosed = true;
    fQueue.clear();
    fClosing.notify_all();
}

void LooperPort::WaitUntilClosed()
{
    std::unique_lock guard(fMutex);
    fClosing.wait(guard, [this] { return fClosed; });
}

}
