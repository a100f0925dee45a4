/*
 * Runs the program's main looper and turns outside events into messages for it. The signal handler
 * only sets atomics and wakes the loop; ServeEvents(), called in each round, posts the quit
 * request from them and takes in what arrives on the roster socket. DispatchMessage() then records
 * whether that request was turned down or ends the run, which ExitStatus() reports. The destructor
 * ends the other loopers first, while be_app and the signal handlers are still in place.
 */
#include "kit/app/Application.h"

#include "kit/support/OS.h"
#include "kit/support/Spawn.h"

#include <cassert>
#include <csignal>
#include <unistd.h>

BApplication* be_app = nullptr;
BMessenger be_app_messenger;

namespace {

constexpr uint32 kEndLoop = '_QIT';
constexpr int kQuitSignals[] = { SIGTERM, SIGINT, SIGHUP };

std::atomic<int> gPendingSignal = 0;
std::atomic<int> gQuitSignal = 0;
std::atomic<bool> gEndingOnSignal = false;
// A handler runs in any thread, and may still be at it when the application object goes.
std::atomic<BApplication*> gSignalTarget = nullptr;
std::atomic<int> gRunningHandlers = 0;
struct sigaction gFormerActions[std::size(kQuitSignals)];

}

BApplication::BApplication(const char* signature)
    : BLooper(signature)
    , fSignature(signature)
    , fSocket(BRoster::Join(fSignature))
{
    assert(!be_app && "there is one application object");
    be_app = this;
    be_app_messenger = BMessenger(this);

    // Set before the handlers are installed, so that the first signal already finds its target.
    gSignalTarget = this;
    struct sigaction action = {};
    action.sa_handler = HandleSignal;
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kQuitSignals); ++i)
        sigaction(kQuitSignals[i], &action, &gFormerActions[i]);
}

BApplication::~BApplication()
{
    QuitOtherLoopers();
    for (size_t i = 0; i < std::size(kQuitSignals); ++i)
        sigaction(kQuitSignals[i], &gFormerActions[i], nullptr);
    // A handler counts itself before it reads the target. So once the target is null, a handler
    // that still got the object shows in the count, and the wait below outlasts its use of it.
    gSignalTarget = nullptr;
    while (gRunningHandlers > 0)
        snooze(100);
    gEndingOnSignal = false;
    BRoster::Leave(fSocket);
    be_app = nullptr;
}

void BApplication::HandleSignal(int number)
{
    ++gRunningHandlers;
    if (BApplication* application = gSignalTarget) {
        gEndingOnSignal = true;
        // Stored before the wake, so that the round it starts finds the number. Of two signals
        // that arrive before that round, only the later number is kept.
        gPendingSignal = number;
        application->Wake();
    }
    --gRunningHandlers;
}

bool BApplication::IsEndingOnSignal()
{
    return gEndingOnSignal;
}

void BApplication::SetArguments(int argc, const char* const* argv)
{
    fArguments.assign(argv, argv + argc);
}

thread_id BApplication::Run()
{
    // The start-up hooks run with the looper locked, as message handlers do. The first round of
    // Loop() nests its own lock in this one.
    Lock();
    AnnounceStart();
    Loop();
    // Loop() returns with the lock held, and held twice if it ended in its first round.
    while (IsLocked())
        Unlock();
    return Thread();
}

void BApplication::AnnounceStart()
{
    std::vector<char*> argv;
    BMessage files(B_REFS_RECEIVED);
    for (std::string& argument : fArguments) {
        // The first argument is the program itself and is never taken for a file to open.
        if (!argv.empty() && access(argument.c_str(), F_OK) == 0) {
            const entry_ref ref(argument);
            files.AddRef("refs", &ref);
        }
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    if (fArguments.size() > 1)
        ArgvReceived(fArguments.size(), argv.data());
    ReadyToRun();
    if (!files.IsEmpty())
        PostMessage(&files);
}

void BApplication::Quit()
{
    if (Thread() == find_thread())
        EndLoop();
    else
        PostMessage(kEndLoop);
}

void BApplication::QuitOtherLoopers()
{
    // A looper may show an alert on its way out, so the list is read anew each time.
    for (;;) {
        std::vector<BMessenger> loopers = RunningLoopers();
        std::erase(loopers, BMessenger(this));
        if (loopers.empty())
            return;
        // Bounded to 100 ms, so that a looper that is busy or has just gone cannot block this
        // thread for good; the next pass reads the list again. Quit() gives the lock back and
        // returns when the looper has closed.
        constexpr bigtime_t kPatience = 100'000;
        if (BLooper * looper; loopers.back().LockTargetWithTimeout(kPatience) == B_OK && loopers.back().Target(&looper))
            looper->Quit();
    }
}

bigtime_t BApplication::ServeEvents()
{
    // The exchange takes the number out, so one signal makes one request.
    if (const int number = gPendingSignal.exchange(0)) {
        BMessage request(B_QUIT_REQUESTED);
        request.AddInt32("signal", number);
        PostMessage(&request);
    }
    if (BMessage remote; BRoster::Receive(fSocket, remote))
        PostMessage(&remote);
    return B_INFINITE_TIMEOUT;
}

void BApplication::DispatchMessage(BMessage* message, BHandler* handler)
{
    const bool fromSignal = message->what == B_QUIT_REQUESTED && message->HasInt32("signal");
    if (handler == this && message->what == kEndLoop)
        EndLoop();
    else if (handler == this && message->what == B_REFS_RECEIVED)
        RefsReceived(message);
    else
        BLooper::DispatchMessage(message, handler);

    // Only after the dispatch is it known whether the request was granted. If it was turned down,
    // the program goes on as if there had been no signal; otherwise the number is kept for
    // ExitStatus(), so SIGTERM, 15, gives 143.
    if (fromSignal && !IsQuitting())
        gEndingOnSignal = false;
    else if (fromSignal)
        gQuitSignal = message->GetInt32("signal", 0);
}

int BApplication::ExitStatus()
{
    const int number = gQuitSignal;
    return number > 0 ? 128 + number : 0;
}

void BApplication::MessageReceived(BMessage* message)
{
    if (message->what == B_ABOUT_REQUESTED)
        AboutRequested();
}

status_t BApplication::GetAppInfo(app_info* info) const
{
    *info = { getpid(), entry_ref(kit::ExecutablePath()), fSignature };
    return B_OK;
}
