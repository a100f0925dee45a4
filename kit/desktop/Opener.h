#pragma once

#include "kit/support/SupportDefs.h"

#include <string>

namespace kit {

// Opens a file, a folder or a link such as "https://..." with the desktop's preferred program
// (xdg-open), without waiting for it. Fails when the opener cannot be started.
status_t OpenWithDesktop(const std::string& pathOrLink);

}
