#pragma once

#include "kit/support/SupportDefs.h"

#include <string>
#include <string_view>
#include <sys/types.h>

namespace kit {

inline constexpr size_t kDefaultReadLimit = size_t { 256 } << 20;

// Reads a regular file. Answers B_ENTRY_NOT_FOUND for a missing file and B_FILE_TOO_LARGE for one
// of more than `limit` bytes; folders, pipes and devices are refused without blocking. `contents`
// is empty after a failure.
status_t ReadWholeFile(const std::string& path, std::string& contents, size_t limit = kDefaultReadLimit);

// Writes a temporary file beside `path` and renames it over the old file, so that a crash or a full
// disk leaves the old contents or the new ones, never a part. A new file gets `mode` (less the
// umask); an existing one keeps its permissions and attributes, and is not replaced when it is
// write-protected, also for root. A symbolic link is written through, unless another user made it in a
// folder that others may write (B_FOREIGN_LINK). A file that another user planted in a shared temporary
// folder is refused. The file's folder must exist. A scratch file that an earlier write of the same file
// left behind when its process died is removed.
status_t WriteFileAtomically(const std::string& path, std::string_view contents, mode_t mode = 0644);

// The same for a copy of `original`: a new file gets the original's permissions and group, so that a copy
// of a private file is private too. Without the original it gets the mode 0644 less the umask.
status_t WriteCopyAtomically(const std::string& path, std::string_view contents, const std::string& original);

// The path without links, as the kernel would follow them, but a link in a folder that others may write is
// followed only when it belongs to this user: anyone else could have put it there to make the program
// overwrite a file of the user's. Answers B_FOREIGN_LINK for such a link. Missing names are kept as they are.
status_t ResolveTrustedLinks(const std::string& path, std::string& resolved);

}
