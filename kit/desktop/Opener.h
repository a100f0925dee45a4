#pragma once

#include "kit/support/SupportDefs.h"

#include <functional>
#include <string>

namespace kit {

// Opens a file, a folder or a link such as "https://..." with the desktop's preferred program
// (xdg-open), without waiting for it. Fails when the opener cannot be started. When it gives up later, as it does
// when no program for the file is installed, `failed` is called in a thread of its own.
status_t OpenWithDesktop(const std::string& pathOrLink, std::function<void()> failed = nullptr);

}
