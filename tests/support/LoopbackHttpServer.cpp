/*
 * One background thread accepts connections and answers them one after another from a map of
 * pages. Serve may change that map while the thread runs, so both sides take fMutex. The
 * constructor listens before it starts the thread, so the address can be used at once.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// send may take only part of the text, so the rest is sent again. MSG_NOSIGNAL turns a closed
// connection into an error instead of a SIGPIPE that would end the test program.
void WriteAll(int connection, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = send(connection, text.data(), text.size(), MSG_NOSIGNAL);
        if (written <= 0)
            return;
        text.remove_prefix(written);
    }
}

}

LoopbackHttpServer::LoopbackHttpServer()
{
    // The port stays 0, which lets the system choose a free one. getsockname then reads it back.
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    fSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fSocket < 0 || bind(fSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || listen(fSocket, 8) != 0 || getsockname(fSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0
        || pipe2(fStopPipe, O_CLOEXEC) != 0)
        throw std::runtime_error("no loopback server");
    fPort = ntohs(address.sin_port);
    // A proxy would be asked for the page in the server's place.
    setenv("no_proxy", "127.0.0.1", 1);
    fThread = std::thread([this] { Run(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // The byte wakes the thread from its endless poll. The files are closed only after join, while
    // nobody uses them.
    [[maybe_unused]] const ssize_t written = write(fStopPipe[1], "x", 1);
    fThread.join();
    for (int file : { fSocket, fStopPipe[0], fStopPipe[1] })
        close(file);
}

void LoopbackHttpServer::Serve(const std::string& path, const std::string& page)
{
    const std::lock_guard lock(fMutex);
    fPages[path] = page;
}

std::string LoopbackHttpServer::Address() const
{
    return "http://127.0.0.1:" + std::to_string(fPort) + "/";
}

void LoopbackHttpServer::Run()
{
    for (;;) {
        pollfd waiting[] = { { fSocket, POLLIN, 0 }, { fStopPipe[0], POLLIN, 0 } };
        if (poll(waiting, 2, -1) < 0 || waiting[1].revents != 0)
            return;
        if (const int connection = accept4(fSocket, nullptr, nullptr, SOCK_CLOEXEC); connection >= 0) {
            Answer(connection);
            close(connection);
        }
    }
}

void LoopbackHttpServer::Answer(int connection)
{
    std::string request;
    char block[1024];
    while (request.find("\r\n\r\n") == request.npos) {
        pollfd waiting { connection, POLLIN, 0 };
        // A client that falls silent is dropped after five seconds, so it cannot hold up the
        // thread for good.
        if (poll(&waiting, 1, 5000) <= 0)
            return;
        const ssize_t size = recv(connection, block, sizeof block, 0);
        if (size <= 0)
            return;
        request.append(block, size);
    }
    // Counts complete requests, including those answered with 404.
    ++fRequests;

    // "GET /path HTTP/1.1"
    const size_t start = request.find(' ') + 1;
    // In "GET /a.html HTTP/1.1" start is 4 and the next space is at 11, which gives the 7
    // characters "/a.html".
    const std::string path = request.substr(start, request.find(' ', start) - start);
    std::string page;
    bool found = false;
    {
        const std::lock_guard lock(fMutex);
        if (const auto served = fPages.find(path); served != fPages.end()) {
            // Copied, so that the lock is not held during the sending.
            page = served->second;
            found = true;
        }
    }
    const std::string status = found ? "200 OK" : "404 Not Found";
    WriteAll(connection,
        "HTTP/1.0 " + status + "\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(page.size())
            + "\r\nConnection: close\r\n\r\n" + page);
}
