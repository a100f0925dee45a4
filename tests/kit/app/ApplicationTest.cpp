/*
 * Checks how an application starts, is found by other programs and goes down, partly against real
 * processes and sockets. In two tests the child program echo_app is the other side: one compares
 * what it prints, the other exchanges messages with it through be_roster. The socket test plays
 * both sides itself, and the launch test reads back the call that a fake program recorded.
 */
#include "tests/support/FakeProgram.h"
#include "tests/support/Process.h"
#include "tests/support/RecordingApp.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr const char* kEcho = "application/x-vnd.test-echo";

TEST(Application, OpensTheFilesAmongItsArgumentsAndQuitsInOrderOnASignal)
{
    const std::string file = PutFile(HomePath("a plan.hvn"), "");
    for (int signal : { SIGTERM, SIGINT, SIGHUP }) {
        Process program({ ProgramPath("echo_app"), "-option", file, HomePath("missing") });
        // The signal may come only after the file line, or the program could be gone before it has
        // opened anything.
        ASSERT_TRUE(WaitUntil([&] { return program.Output().find("file") != std::string::npos; }));
        program.Signal(signal);
        // The code is 128 plus the signal number, so SIGTERM, which is 15, gives 143; the quit
        // line below shows that the program took the signal itself.
        EXPECT_EQ(program.Wait(), 128 + signal);
        EXPECT_EQ(program.Output(), "ready\nfile " + file + "\nquit " + std::to_string(signal) + "\n");
    }
}

TEST(Application, TakesDownTheLoopersThatStillRunEvenIfItNeverRan)
{
    BMessenger looper;
    {
        BApplication application("application/x-vnd.test");
        auto* running = new BLooper;
        // The messenger outlives the inner scope, so it can still be asked about its target after
        // the application has taken the looper down.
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
    // The signature is still found after the program has died, whereas one that never ran gave an
    // error above.
    EXPECT_EQ(be_roster->FindApp(kEcho, &found), B_OK);
    EXPECT_EQ(found.name, "echo_app");
}

// Sends the bytes with credentials that name the user; only root may name another one.
bool SendAs(int socket, const std::string& bytes, uid_t user)
{
    iovec data = { const_cast<char*>(bytes.data()), bytes.size() };
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))] = {};
    msghdr header = {};
    header.msg_iov = &data;
    header.msg_iovlen = 1;
    header.msg_control = control;
    header.msg_controllen = sizeof control;
    cmsghdr* credentials = CMSG_FIRSTHDR(&header);
    credentials->cmsg_level = SOL_SOCKET;
    credentials->cmsg_type = SCM_CREDENTIALS;
    // CMSG_LEN leaves out the trailing padding that CMSG_SPACE counts: on 64-bit Linux the 12
    // bytes of ucred make 28 and 32.
    credentials->cmsg_len = CMSG_LEN(sizeof(ucred));
    const ucred sender = { getpid(), user, getegid() };
    std::memcpy(CMSG_DATA(credentials), &sender, sizeof sender);
    return sendmsg(socket, &header, 0) == static_cast<ssize_t>(bytes.size());
}

TEST(Roster, TakesMessagesOnlyFromTheUsersOwnPrograms)
{
    int sockets[2];
    // Datagrams keep one message per send, and the non-blocking mode lets the read from an empty
    // socket below fail instead of hang.
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK, 0, sockets), 0);
    const int on = 1;
    setsockopt(sockets[0], SOL_SOCKET, SO_PASSCRED, &on, sizeof on);
    BMessage ping('ping');
    ping.AddString("text", "hello");

    BMessage received;
    ASSERT_TRUE(SendAs(sockets[1], ping.Flatten(), geteuid()));
    ASSERT_TRUE(BRoster::Receive(sockets[0], received));
    EXPECT_EQ(received.what, 'ping');
    EXPECT_EQ(received.SourceTeam(), getpid());
    ASSERT_TRUE(SendAs(sockets[1], "no message", geteuid()));
    EXPECT_FALSE(BRoster::Receive(sockets[0], received));
    EXPECT_FALSE(BRoster::Receive(sockets[0], received)) << "nothing is left";

    const bool sent = SendAs(sockets[1], ping.Flatten(), geteuid() + 1);
    if (sent) {
        EXPECT_FALSE(BRoster::Receive(sockets[0], received));
    }
    close(sockets[0]);
    close(sockets[1]);
    // Skipping returns from the test, so the sockets are closed first.
    if (!sent)
        GTEST_SKIP() << "only root can send as another user";
}

TEST(Roster, LaunchesWithoutAShell)
{
    FakeProgram program("launched");
    const entry_ref ref(SandboxPath("bin/launched")), missing(SandboxPath("bin/missing"));
    // A shell would trip over the quote, run the command or split the words; they must arrive as
    // exactly two arguments, the second one empty.
    const std::vector<std::string> arguments = { "it's; a $(name)", "" };

    EXPECT_EQ(be_roster->Launch(&ref, arguments), B_OK);
    EXPECT_EQ(program.WaitForCall(), arguments);
    EXPECT_EQ(be_roster->Launch(&missing), B_ENTRY_NOT_FOUND);
}

}
