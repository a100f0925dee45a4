#pragma once

#include <functional>
#include <string_view>

namespace kit {

// The program's trace lines: what it reports of its work that the user need not see. They go to standard output, as
// they are written, unless a sink takes them, so that a test can read them or keep them quiet.
[[gnu::format(printf, 1, 2)]] void Trace(const char* format, ...);

// The sink gets each piece as it was written, which need not be a whole line. An empty sink restores standard
// output. Any thread may trace while the sink is set; the sink is called under a lock of its own.
using TraceSink = std::function<void(std::string_view text)>;
void SetTraceSink(TraceSink sink);

}
