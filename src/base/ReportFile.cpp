/*
 * Saves text so that a failed write is either answered by a second place to write to or reported
 * to the caller.
 */
#include "base/ReportFile.h"

#include "base/Alerts.h"
#include "kit/storage/AtomicFile.h"

#include <cstdlib>

std::string WriteReportFile(const std::string& path, std::string_view text, mode_t mode)
{
    if (kit::WriteFileAtomically(path, text, mode) == B_OK)
        return path;

    if (const char* ramDisk = getenv("XDG_RUNTIME_DIR"); ramDisk != nullptr && *ramDisk == '/') {
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path serves as
        // the name.
        const std::string fallback = std::string(ramDisk) + "/" + path.substr(path.rfind('/') + 1);
        if (kit::WriteFileAtomically(fallback, text, mode) == B_OK)
            return fallback;
    }

    AnyAlert(" OOPS... Volume is READONLY!\n\t ..and no RAMDisk :(");
    return {};
}

bool AppendToFileAtomically(const char* path, std::string_view addition)
{
    std::string text;
    const status_t status = kit::ReadWholeFile(path, text);
    // A missing file counts as empty. Any other read error stops before the write, which would
    // otherwise replace the old contents with the addition alone.
    return (status == B_OK || status == B_ENTRY_NOT_FOUND)
        && kit::WriteFileAtomically(path, text.append(addition)) == B_OK;
}
