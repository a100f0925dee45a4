#include "kit/backend/Backend.h"

#include "kit/backend/headless/HeadlessBackend.h"
#include "kit/backend/x11/X11Backend.h"
#include "kit/support/ProgramIdentity.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace kit {

namespace {

std::atomic<void (*)()> gLossHandler = nullptr;

Backend* Choose()
{
    const std::string& variable = ProgramIdentity::Current().displayVariable;
    const char* wanted = variable.empty() ? nullptr : std::getenv(variable.c_str());
    if (wanted != nullptr && std::string_view(wanted) == "headless")
        return &HeadlessBackend::Get();
    if (Backend* x11 = OpenX11Backend())
        return x11;
    std::fprintf(stderr, "No display can be opened; running without windows on the screen.\n");
    return &HeadlessBackend::Get();
}

}

Backend& Backend::Get()
{
    static Backend* const backend = Choose();
    return *backend;
}

void Backend::SetLossHandler(void (*handler)())
{
    gLossHandler = handler;
}

void Backend::DisplayLost()
{
    std::fprintf(stderr, "The connection to the display is lost.\n");
    // With no window left to close, a handler that waits for a stuck thread must not keep the process for ever.
    constexpr unsigned kPatienceInSeconds = 30;
    alarm(kPatienceInSeconds);
    if (const auto handler = gLossHandler.load())
        handler();
    // Not exit(): the other threads are still running.
    _exit(EXIT_FAILURE);
}

}
