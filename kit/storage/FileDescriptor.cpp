/*
 * Opens files with a check of their kind, and writes whole blocks at a given position.
 */
#include "kit/storage/FileDescriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace kit {

status_t OpenRegularFile(const char* path, int flags, FileDescriptor& file)
{
    FileDescriptor opened(open(path, flags | O_CLOEXEC | O_NONBLOCK, 0644));
    struct stat status;
    // The check looks at what was opened, not at the path, which could meanwhile name another
    // file.
    if (!opened.IsOpen() || fstat(opened.Get(), &status) != 0)
        return status_from_errno(errno);
    if (!S_ISREG(status.st_mode))
        return S_ISDIR(status.st_mode) ? B_IS_A_DIRECTORY : B_BAD_VALUE;
    // `file` is left unchanged on every failure above.
    file = std::move(opened);
    return B_OK;
}

status_t WriteFully(const FileDescriptor& file, off_t position, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(pwrite(file.Get(), bytes.data(), bytes.size(), position));
        if (count < 0)
            return status_from_errno(errno);
        // If 4 of 10 bytes go out at position 100, the next round writes 6 at 104.
        bytes.remove_prefix(count);
        position += count;
    }
    return B_OK;
}

}
