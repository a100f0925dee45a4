#include "tests/support/FakeProgram.h"
#include "tests/support/Process.h"
#include "tests/support/RecordingApp.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

#include <csignal>
#include <gtest/gtest.h>

namespace {

constexpr const char* kEcho = "application/x-vnd.test-echo";

TEST(Application, OpensTheFilesAmongItsArgumentsAndQuitsInOrderOnASignal)
{
    const std::string file = PutFile(HomePath("a plan.hvn"), "");
    for (int signal : { SIGTERM, SIGINT, SIGHUP }) {
        Process program({ ProgramPath("echo_app"), "-option", file, HomePath("missing") });
        ASSERT_TRUE(WaitUntil([&] { return program.Output().find("file") != std::string::npos; }));
        program.Signal(signal);
        EXPECT_EQ(program.Wait(), 0);
        EXPECT_EQ(program.Output(), "ready\nfile " + file + "\nquit " + std::to_string(signal) + "\n");
    }
}

TEST(Application, TakesDownTheLoopersThatStillRunEvenIfItNeverRan)
{
    BMessenger looper;
    {
        BApplication application("application/x-vnd.test");
        auto* running = new BLooper;
        looper = BMessenger(running);
        running->Run();
    }
    EXPECT_FALSE(looper.IsValid());
    EXPECT_FALSE(be_app_messenger.IsValid());
}

TEST(Roster, FindsAnotherProgramAndExchangesAMessageWithIt)
{
    RecordingApp application;
    entry_ref found;
    EXPECT_FALSE(be_roster->IsRunning(kEcho));
    EXPECT_NE(be_roster->FindApp("application/x-vnd.never-ran", &found), B_OK);

    Process echo({ ProgramPath("echo_app") });
    ASSERT_TRUE(WaitUntil([] { return be_roster->IsRunning(kEcho); }));
    BMessage ping('ping');
    ping.AddString("text", "hello");
    EXPECT_EQ(be_roster->Broadcast(&ping), B_OK);

    const BMessage pong = application.Posts().WaitFor('pong');
    EXPECT_STREQ(pong.GetString("text"), "hello");
    app_info sender;
    EXPECT_EQ(be_roster->GetRunningAppInfo(pong.SourceTeam(), &sender), B_OK);
    EXPECT_EQ(sender.signature, kEcho);
    EXPECT_EQ(application.Posts().Codes(), "pong");

    // A crash leaves the socket behind.
    echo.Signal(SIGKILL);
    echo.Wait();
    EXPECT_FALSE(be_roster->IsRunning(kEcho));
    EXPECT_EQ(be_roster->FindApp(kEcho, &found), B_OK);
    EXPECT_EQ(found.name, "echo_app");
}

TEST(Roster, LaunchesWithoutAShell)
{
    FakeProgram program("launched");
    const entry_ref ref(SandboxPath("bin/launched")), missing(SandboxPath("bin/missing"));
    const std::vector<std::string> arguments = { "it's; a $(name)", "" };

    EXPECT_EQ(be_roster->Launch(&ref, arguments), B_OK);
    EXPECT_EQ(program.WaitForCall(), arguments);
    EXPECT_EQ(be_roster->Launch(&missing), B_ENTRY_NOT_FOUND);
}

}
