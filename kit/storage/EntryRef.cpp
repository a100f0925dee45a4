/*
 * Splits a path into absolute folder and name, and joins them again.
 */
#include "kit/storage/EntryRef.h"

#include <filesystem>

entry_ref::entry_ref(const std::string& path)
{
    if (path.empty())
        return;
    std::error_code ignored;
    std::filesystem::path full = std::filesystem::absolute(path, ignored).lexically_normal();
    // "/a/b/" ends in an empty name; dropping the slash gives directory "/a" and name "b".
    if (!full.has_filename())
        full = full.parent_path();
    directory = full.parent_path();
    name = full.has_filename() ? full.filename() : ".";
}

std::string entry_ref::Path() const
{
    if (name.empty() || name == ".")
        return directory;
    return std::filesystem::path(directory) / name;
}
