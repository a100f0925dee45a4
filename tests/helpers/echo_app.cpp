// A kit program that sends every 'ping' back as a 'pong', and prints what else happens to it.

#include "base/ProgramIdentity.h"
#include "kit/app/Application.h"

#include <cstdio>

class EchoApp : public BApplication {
public:
    EchoApp()
        : BApplication("application/x-vnd.test-echo")
    {
    }

    void ReadyToRun() override { std::puts("ready"); }

    void RefsReceived(BMessage* message) override
    {
        // The index runs until FindRef() fails, so a message with several files prints a line for
        // each.
        entry_ref ref;
        for (int32 index = 0; message->FindRef("refs", index, &ref) == B_OK; ++index)
            std::printf("file %s\n", ref.Path().c_str());
    }

    void MessageReceived(BMessage* message) override
    {
        if (message->what != 'ping')
            return;
        // The message is reused, so the pong carries all fields of the ping back to the team that
        // sent it.
        message->what = 'pong';
        be_roster->SendMessage(message->SourceTeam(), message);
    }

    bool QuitRequested() override
    {
        // Prints the signal number that the quit request carries.
        std::printf("quit %d\n", CurrentMessage()->GetInt32("signal"));
        return true;
    }
};

int main(int argc, char** argv)
{
    UseProgramIdentity();
    // Line buffering lets a test that reads through a pipe see each line at once.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    EchoApp application;
    // The arguments have to be handed over before Run() starts the message loop.
    application.SetArguments(argc, argv);
    application.Run();
    return BApplication::ExitStatus();
}
