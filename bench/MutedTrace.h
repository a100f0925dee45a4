#pragma once

#include "kit/support/Trace.h"

// Keeps the program's trace lines out of the results for as long as it lives.
class MutedTrace {
public:
    MutedTrace()
    {
        kit::SetTraceSink([](std::string_view) {});
    }
    ~MutedTrace() { kit::SetTraceSink({}); }

    MutedTrace(const MutedTrace&) = delete;
    MutedTrace& operator=(const MutedTrace&) = delete;
};
