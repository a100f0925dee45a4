#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

// A web server on the loopback address, at a port of its own, that serves pages from memory for as long as it lives.
// It answers each GET with the page set for its path, or else with 404, and then closes the connection. Nothing
// outside the machine can reach it.
class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();

    // The path begins with a slash: "/service/exchange.html".
    void Serve(const std::string& path, const std::string& page);
    // "http://127.0.0.1:PORT/"
    std::string Address() const;
    int Requests() const { return fRequests; }

private:
    void Run();
    void Answer(int connection);

    int fSocket = -1;
    int fStopPipe[2] = { -1, -1 };
    int fPort = 0;
    std::atomic<int> fRequests = 0;
    std::mutex fMutex;
    std::map<std::string, std::string> fPages;
    std::thread fThread;
};
