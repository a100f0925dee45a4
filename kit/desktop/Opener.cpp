#include "kit/desktop/Opener.h"

#include "kit/support/Spawn.h"

namespace kit {

status_t OpenWithDesktop(const std::string& pathOrLink, std::function<void()> failed)
{
    if (pathOrLink.empty())
        return B_BAD_VALUE;

    // xdg-open knows no "--", so this is how a name is kept from being read as an option.
    return kit::StartProgram({ "xdg-open", pathOrLink.starts_with('-') ? "./" + pathOrLink : pathOrLink }, nullptr,
        [failed = std::move(failed)](bool exitedCleanly) {
            if (!exitedCleanly && failed)
                failed();
        });
}

}
