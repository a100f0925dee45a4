// The roster's folder holds, for each running program, the datagram socket "PID" and the link "PID.signature", and
// for each signature seen the link "SIGNATURE.program". Links serve as tiny files that are written in one step.

#include "kit/app/Roster.h"

#include "kit/support/PrivateFolder.h"
#include "kit/support/Spawn.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const BRoster kRoster;

// Empty when the folder cannot be had, or when others could get into it.
std::string Folder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string folder = runtime && *runtime == '/' ? std::string(runtime) + "/kit-roster"
                                                          : "/tmp/kit-roster-" + std::to_string(geteuid());
    return kit::MakePrivateFolder(folder) == B_OK ? folder : "";
}

std::string PathOf(const std::string& name)
{
    const std::string folder = Folder();
    return folder.empty() ? "" : folder + "/" + name;
}

std::string SocketPath(team_id team)
{
    return PathOf(std::to_string(team));
}

std::string SignatureLink(team_id team)
{
    return PathOf(std::to_string(team) + ".signature");
}

std::string ProgramLink(std::string signature)
{
    std::ranges::replace(signature, '/', '+');
    return PathOf(signature + ".program");
}

std::string ReadLink(const std::string& path)
{
    std::error_code ignored;
    return fs::read_symlink(path, ignored);
}

void WriteLink(const std::string& path, const std::string& text)
{
    std::error_code ignored;
    fs::remove(path, ignored);
    fs::create_symlink(text, path, ignored);
}

// A new socket that is bound or connected to the team's address, or -1.
int OpenSocket(team_id team, int (*attach)(int, const sockaddr*, socklen_t))
{
    const std::string path = SocketPath(team);
    sockaddr_un address = { AF_UNIX, {} };
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return -1;
    path.copy(address.sun_path, path.size());

    const int descriptor = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int on = 1;
    setsockopt(descriptor, SOL_SOCKET, SO_PASSCRED, &on, sizeof on);
    if (attach(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return descriptor;
    close(descriptor);
    return -1;
}

// A program that crashed leaves its socket behind, but nobody answers there.
bool Answers(team_id team)
{
    const int descriptor = OpenSocket(team, connect);
    return descriptor >= 0 && close(descriptor) == 0;
}

std::vector<team_id> RunningTeams()
{
    std::vector<team_id> teams;
    std::error_code error;
    for (fs::directory_iterator entry(Folder(), error), end; entry != end; entry.increment(error)) {
        const team_id team = std::atoi(entry->path().filename().c_str());
        if (entry->path().extension() == ".signature" && Answers(team))
            teams.push_back(team);
    }
    return teams;
}

}

const BRoster* const be_roster = &kRoster;

team_id BRoster::TeamFor(const char* signature) const
{
    for (team_id team : RunningTeams()) {
        if (ReadLink(SignatureLink(team)) == signature)
            return team;
    }
    return B_BAD_TEAM_ID;
}

status_t BRoster::GetRunningAppInfo(team_id team, app_info* info) const
{
    if (!Answers(team))
        return B_BAD_TEAM_ID;
    const std::string signature = ReadLink(SignatureLink(team));
    *info = { team, entry_ref(ReadLink(ProgramLink(signature))), signature };
    return B_OK;
}

status_t BRoster::FindApp(const char* signature, entry_ref* ref) const
{
    const std::string program = ReadLink(ProgramLink(signature));
    if (access(program.c_str(), X_OK) != 0)
        return B_ENTRY_NOT_FOUND;
    *ref = entry_ref(program);
    return B_OK;
}

status_t BRoster::Launch(const entry_ref* program, const std::vector<std::string>& arguments, team_id* team) const
{
    kit::Arguments all = { program->Path() };
    all.insert(all.end(), arguments.begin(), arguments.end());
    return kit::StartProgram(all, team);
}

status_t BRoster::SendMessage(team_id team, const BMessage* message) const
{
    const int descriptor = OpenSocket(team, connect);
    if (descriptor < 0)
        return B_BAD_TEAM_ID;
    const std::string bytes = message->Flatten();
    const bool sent = send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0;
    const status_t status = sent ? B_OK : kit::status_from_errno(errno);
    close(descriptor);
    return status;
}

status_t BRoster::Broadcast(const BMessage* message) const
{
    status_t result = B_OK;
    for (team_id team : RunningTeams()) {
        if (team == getpid())
            continue;
        if (status_t status = SendMessage(team, message); status != B_OK && status != B_BAD_TEAM_ID)
            result = status;
    }
    return result;
}

int BRoster::Join(const std::string& signature)
{
    unlink(SocketPath(getpid()).c_str());
    WriteLink(ProgramLink(signature), kit::ExecutablePath());
    WriteLink(SignatureLink(getpid()), signature);
    return OpenSocket(getpid(), bind);
}

void BRoster::Leave(int socket)
{
    unlink(SocketPath(getpid()).c_str());
    unlink(SignatureLink(getpid()).c_str());
    if (socket >= 0)
        close(socket);
}

bool BRoster::Receive(int socket, BMessage& message)
{
    const ssize_t size = socket < 0 ? -1 : recv(socket, nullptr, 0, MSG_PEEK | MSG_TRUNC);
    if (size < 0)
        return false;

    std::string bytes(size, '\0');
    iovec data = { bytes.data(), bytes.size() };
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
    msghdr header = {};
    header.msg_iov = &data;
    header.msg_iovlen = 1;
    header.msg_control = control;
    header.msg_controllen = sizeof control;
    if (recvmsg(socket, &header, 0) != size)
        return false;

    // The folder keeps other users out, but a socket can also be reached through a descriptor handed on.
    const cmsghdr* credentials = CMSG_FIRSTHDR(&header);
    if (!credentials || credentials->cmsg_level != SOL_SOCKET || credentials->cmsg_type != SCM_CREDENTIALS
        || credentials->cmsg_len < CMSG_LEN(sizeof(ucred)))
        return false;
    ucred sender;
    std::memcpy(&sender, CMSG_DATA(credentials), sizeof sender);
    if (sender.uid != geteuid() || message.Unflatten(bytes) != B_OK)
        return false;
    message.fSourceTeam = sender.pid;
    return true;
}
