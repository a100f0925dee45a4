/*
 * Starts the program in a thread of its own, feeds it messages and ends it again for each test.
 * The constructor returns only when the calendar is on the screen, and each Post waits until the
 * program is at rest, so tests need no delays.
 */
#include "tests/app/RunningProgram.h"

#include "base/Paths.h"
#include "base/Post.h"
#include "base/ProjectLock.h"
#include "kit/testing/InputDriver.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"
#include "tests/support/WatchedApp.h"

RunningProgram::RunningProgram()
    : clock(kSampleProjectDay)
{
    // Shared with the thread, because the constructor may return and drop its copy while the
    // thread is still inside the promise.
    auto ready = std::make_shared<std::promise<void>>();
    std::future<void> running = ready->get_future();
    fRun = std::async(std::launch::async, [this, ready] { WatchedApp(routed, *ready).Run(); });
    running.wait();
    // The messages waiting at the start must be handled first; then the calendar is the first
    // visible window.
    Drain(be_app_messenger);
    kit::driver::Settle();
    fCalendar = kit::driver::VisibleWindows().at(0);
}

RunningProgram::~RunningProgram()
{
    BMessage request(B_QUIT_REQUESTED);
    // Marks the request as coming from a signal, so unsaved changes raise no question that would
    // hold up the end. If the program has already ended, WaitForExit answers at once.
    request.AddInt32("signal", 0);
    PostToApp(request);
    EXPECT_TRUE(WaitForExit());
}

void RunningProgram::Post(const BMessage& message)
{
    PostToApp(message);
    EXPECT_TRUE(kit::driver::Settle());
}

void RunningProgram::Post(uint32 what, const char* field, const std::string& text)
{
    BMessage message(what);
    message.AddString(field, text);
    Post(message);
}

void RunningProgram::OpenFile(const std::string& path)
{
    const entry_ref ref(path);
    BMessage message(B_REFS_RECEIVED);
    message.AddRef("refs", &ref);
    Post(message);
}

std::string RunningProgram::OpenSample()
{
    const std::string path = PutFile(HomePath("work/Joinery.hvn"), FileContents(SampleProjectPath()));
    OpenFile(path);
    EXPECT_GT(WorkerCount(), 1u);
    return path;
}

bool RunningProgram::WaitForExit()
{
    return fRun.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
}

size_t RunningProgram::WorkerCount()
{
    ProjectLock lock;
    const STWorker* workers = STWorker::getSTWorker();
    return workers ? workers->Workers().size() : 0;
}

size_t RunningProgram::WorkerCountIn(const std::string& path)
{
    const std::string text = FileContents(path);
    size_t count = 0;
    for (size_t at = text.find("[ITW]"); at != text.npos; at = text.find("[ITW]", at + 1))
        ++count;
    return count;
}

std::string RunningProgram::Defs(const std::string& leaf)
{
    return PathBesideProgram("defs", leaf);
}
