// Datagrams at the program's socket from anyone who can reach it. The first byte says how the rest is sent: as it is,
// with the user's credentials, with another user's (which only root may name) or with a descriptor besides. Only a
// message from the user's own programs is taken, and a descriptor sent along never stays open.

#include "kit/app/Roster.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

enum How { kPlain, kOwnCredentials, kOtherCredentials, kWithDescriptor, kWays };

struct Sockets {
    Sockets()
    {
        if (socketpair(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0)
            std::abort();
        const int on = 1;
        setsockopt(ends[0], SOL_SOCKET, SO_PASSCRED, &on, sizeof on);
    }
    int ends[2];
};

bool Send(int socket, std::string_view bytes, How how)
{
    iovec data = { const_cast<char*>(bytes.data()), bytes.size() };
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))] = {};
    msghdr header = {};
    header.msg_iov = &data;
    header.msg_iovlen = 1;
    const int passed = how == kWithDescriptor ? open("/dev/null", O_RDONLY | O_CLOEXEC) : -1;
    if (how != kPlain) {
        header.msg_control = control;
        header.msg_controllen = how == kWithDescriptor ? CMSG_SPACE(sizeof passed) : sizeof control;
        cmsghdr* item = CMSG_FIRSTHDR(&header);
        item->cmsg_level = SOL_SOCKET;
        if (how == kWithDescriptor) {
            item->cmsg_type = SCM_RIGHTS;
            item->cmsg_len = CMSG_LEN(sizeof passed);
            std::memcpy(CMSG_DATA(item), &passed, sizeof passed);
        } else {
            item->cmsg_type = SCM_CREDENTIALS;
            item->cmsg_len = CMSG_LEN(sizeof(ucred));
            const ucred sender = { getpid(), how == kOtherCredentials ? geteuid() + 1 : geteuid(), getegid() };
            std::memcpy(CMSG_DATA(item), &sender, sizeof sender);
        }
    }
    const bool sent = sendmsg(socket, &header, 0) == static_cast<ssize_t>(bytes.size());
    if (passed >= 0)
        close(passed);
    return sent;
}

// The lowest free descriptor: it is higher when one was left open.
int FreeDescriptor()
{
    const int free = dup(STDIN_FILENO);
    close(free);
    return free;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Sockets sockets;
    if (size == 0)
        return 0;
    const auto how = static_cast<How>(data[0] % kWays);
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    const int free = FreeDescriptor();
    const bool sent = Send(sockets.ends[1], bytes, how);
    BMessage message;
    const bool taken = BRoster::Receive(sockets.ends[0], message);
    if (sent && how == kOtherCredentials && taken)
        std::abort();
    if (taken && message.SourceTeam() != getpid())
        std::abort();
    while (BRoster::Receive(sockets.ends[0], message) || recv(sockets.ends[0], nullptr, 0, MSG_DONTWAIT) >= 0) { }
    if (FreeDescriptor() != free)
        std::abort();
    return 0;
}
