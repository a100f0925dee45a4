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
// write-protected. A symbolic link is written through. A link or file that another user planted in a
// shared temporary folder is refused. The file's folder must exist.
status_t WriteFileAtomically(const std::string& path, std::string_view contents, mode_t mode = 0644);

}
