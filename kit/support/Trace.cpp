/*
 * Formats a piece of text in full, then passes it on under one lock, so threads take turns.
 */
#include "kit/support/Trace.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace kit {

namespace {

std::mutex sSinkLock;
TraceSink sSink;

}

void Trace(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    va_list copy;
    // Measuring uses up an argument list, so the first pass gets a copy.
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(length > 0 ? length : 0, '\0');
    if (length > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);

    // Held during the sink's call, so a sink that traces would deadlock.
    const std::lock_guard lock(sSinkLock);
    if (sSink)
        sSink(text);
    else
        std::fwrite(text.data(), 1, text.size(), stdout);
}

void SetTraceSink(TraceSink sink)
{
    const std::lock_guard lock(sSinkLock);
    sSink = std::move(sink);
}

}
