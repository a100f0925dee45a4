#pragma once

#include "kit/app/Message.h"

struct app_info {
    team_id team = -1;
    entry_ref ref; // The program's file.
    std::string signature;
};

// The kit programs that this user runs. Each has a socket in a folder under $XDG_RUNTIME_DIR.
class BRoster {
public:
    bool IsRunning(const char* signature) const { return TeamFor(signature) >= 0; }
    // Negative when no such program runs.
    team_id TeamFor(const char* signature) const;
    // With BMessage::SourceTeam(), this tells who sent a message.
    status_t GetRunningAppInfo(team_id, app_info*) const;

    // The file of a program that runs, or has run since the user logged in.
    status_t FindApp(const char* signature, entry_ref*) const;

    // Starts the program in the background; the arguments reach it as they are.
    status_t Launch(const entry_ref*, const std::vector<std::string>& arguments = {}, team_id* = nullptr) const;

    // Posts to the application object of one other program, or of all of them.
    status_t SendMessage(team_id, const BMessage*) const;
    status_t Broadcast(const BMessage*) const;

    // Takes one datagram from the socket on which this program's messages arrive. False when there is none, when it
    // holds no message, and when another user sent it.
    static bool Receive(int socket, BMessage&);

private:
    friend class BApplication;

    // Answers the socket on which this program's messages arrive, or -1.
    static int Join(const std::string& signature);
    static void Leave(int socket);
};

extern const BRoster* const be_roster;
