#include "kit/app/Looper.h"
#include "kit/backend/headless/HeadlessBackend.h"
#include "kit/support/OS.h"
#include "kit/testing/InputDriver.h"

namespace kit {

namespace {

using Activities = std::vector<BLooper::Activity>;

constexpr bigtime_t kTimeout = 60'000'000;
constexpr bigtime_t kPause = 300;
// A loop that has polled this often has seen the input, acted on it and drawn the result.
constexpr uint64 kPollsToRest = 4;
// A waiting thread may hold a lock that keeps another looper from ever coming to rest. That one is given
// up on when the waiting one has polled this often.
constexpr uint64 kPollsToGiveUpInDrag = 10;
constexpr uint64 kPollsToGiveUp = 1000;

bool NothingRequested(const Activities& before, const Activities& now)
{
    return std::equal(before.begin(), before.end(), now.begin(), now.end(),
        [](const auto& a, const auto& b) { return a.token == b.token && a.requests == b.requests; });
}

// How often a looper has polled since the baseline, without leaving the message it is handling.
uint64 PollsSince(std::map<uint64, BLooper::Activity>& baselines, const BLooper::Activity& now)
{
    BLooper::Activity& baseline = baselines.try_emplace(now.token, now).first->second;
    if (baseline.rounds != now.rounds)
        baseline = now;
    return now.waitsForUser - baseline.waitsForUser;
}

}

bool driver::Settle()
{
    const bool isDragging = HeadlessBackend::Get().Pointer().buttons != 0;
    std::map<uint64, BLooper::Activity> baselines;
    Activities before;
    bool wasAtRest = false;
    for (const bigtime_t deadline = system_time() + kTimeout; system_time() < deadline; snooze(kPause)) {
        const Activities now = BLooper::OtherLoopersActivity();
        const bool isQuiet = NothingRequested(before, now);
        // Whatever has happened may have ended a wait. A drag, though, goes on until the release.
        if (!isQuiet && !isDragging)
            baselines.clear();

        bool isAtRest = true;
        for (const BLooper::Activity& looper : now) {
            const uint64 polls = PollsSince(baselines, looper);
            if (polls >= (isDragging ? kPollsToGiveUpInDrag : kPollsToGiveUp))
                return true;
            isAtRest &= looper.isIdle || polls >= kPollsToRest;
        }
        // The loopers are not all read at one instant, so two readings have to agree.
        if (wasAtRest && isAtRest && isQuiet)
            return true;
        wasAtRest = isAtRest;
        before = now;
    }
    return false;
}

}
