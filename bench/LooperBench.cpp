// A message goes to and fro between two loopers, and then between two threads with the least that can do the job:
// a mutex, a condition variable and a deque. "vs_bare_queue" is the loopers' time over that floor.

#include "kit/app/Looper.h"
#include "kit/support/OS.h"

#include <benchmark/benchmark.h>
#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

namespace {

// Must be even, as each bare thread takes half of the hops.
constexpr uint32 kHops = 20000;

// The code of a message counts the hops it has left.
class Relay : public BLooper {
public:
    explicit Relay(std::promise<void>& arrived)
        : fArrived(arrived)
    {
    }

    void MessageReceived(BMessage* message) override
    {
        // The count falls by one per message: 20000 reaches the first relay, 19999 the second, and
        // 0 the first again. That happens once per pair, as a promise can be set only once.
        if (message->what == 0)
            fArrived.set_value();
        else
            partner.SendMessage(message->what - 1);
    }

    BMessenger partner;

private:
    std::promise<void>& fArrived;
};

bigtime_t TimeLoopers()
{
    std::promise<void> arrived;
    Relay* relays[] = { new Relay(arrived), new Relay(arrived) };
    for (int side : { 0, 1 }) {
        // Both relays exist before either is linked, and nothing is sent until both are linked and
        // running.
        relays[side]->partner = BMessenger(relays[1 - side]);
        relays[side]->Run();
    }

    const bigtime_t start = system_time();
    relays[0]->PostMessage(kHops);
    arrived.get_future().wait();
    const bigtime_t time = system_time() - start;

    for (Relay* relay : relays)
        relay->Quit();
    return time;
}

class BareQueue {
public:
    void Push(const BMessage& message)
    {
        {
            std::lock_guard guard(fMutex);
            fMessages.push_back(message);
        }
        // Notified after the mutex is released, so that the woken thread need not wait for it. One
        // waiter per queue makes notify_one enough.
        fFilled.notify_one();
    }

    BMessage Pop()
    {
        std::unique_lock guard(fMutex);
        // The condition also covers a message pushed before the wait began, and spurious wake-ups.
        fFilled.wait(guard, [this] { return !fMessages.empty(); });
        BMessage first = std::move(fMessages.front());
        fMessages.pop_front();
        return first;
    }

private:
    std::mutex fMutex;
    std::condition_variable fFilled;
    std::deque<BMessage> fMessages;
};

bigtime_t TimeBareQueues()
{
    BareQueue queues[2];
    const auto relay = [&](int side) {
        for (uint32 hop = 0; hop < kHops / 2; ++hop)
            queues[1 - side].Push(queues[side].Pop());
    };
    // Both threads block in Pop until the first message is pushed. Each then pops 10000 times, and
    // the last push stays unread in queue 0.
    std::thread first(relay, 0), second(relay, 1);

    const bigtime_t start = system_time();
    queues[0].Push(BMessage('ping'));
    first.join();
    second.join();
    return system_time() - start;
}

void LooperMessages(benchmark::State& state)
{
    double loopers = 0, bare = 0;
    for (auto _ : state) {
        const bigtime_t time = TimeLoopers();
        // Microseconds to seconds: 50000 becomes 0.05. With manual time, the bare queues' run does
        // not count towards the benchmark's own time.
        state.SetIterationTime(time / 1e6);
        loopers += time;
        bare += TimeBareQueues();
    }
    state.counters["messages"] = benchmark::Counter(state.iterations() * kHops, benchmark::Counter::kIsRate);
    state.counters["vs_bare_queue"] = loopers / bare;
}
BENCHMARK(LooperMessages)->UseManualTime()->Unit(benchmark::kMillisecond);

}
