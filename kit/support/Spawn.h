#pragma once

#include "kit/support/SupportDefs.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Other programs are started from an argument vector, never through a shell. A program name without a slash is
// looked up on PATH.
namespace kit {

using Arguments = std::vector<std::string>;

// Starts the program and does not wait for it. B_ENTRY_NOT_FOUND says that it is not installed. When it has ended,
// `ended` hears whether it exited with 0, in a thread of its own.
status_t StartProgram(
    const Arguments&, team_id* started = nullptr, std::function<void(bool exitedCleanly)> ended = nullptr);

// Runs the program to its end with the given standard input. B_OK only when it exits with 0; B_ENTRY_NOT_FOUND
// when it is not installed. Its standard output is collected when asked for.
status_t RunProgram(const Arguments&, std::string_view input = {}, std::string* output = nullptr);

// The running program's own file.
std::string ExecutablePath();

}
