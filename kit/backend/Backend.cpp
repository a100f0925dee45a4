#include "kit/backend/Backend.h"

#include "kit/backend/headless/HeadlessBackend.h"
#include "kit/backend/x11/X11Backend.h"

#include <cstdio>
#include <cstdlib>

namespace {

Backend* Choose()
{
    const char* wanted = std::getenv("HARVETONE_DISPLAY");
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
