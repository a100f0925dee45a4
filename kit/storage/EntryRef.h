#pragma once

#include <string>

// Names a file, which need not exist, by its folder's absolute path and its own name.
struct entry_ref {
    std::string directory;
    std::string name;

    entry_ref() = default;
    // A relative path starts at the working folder. The root folder has the name ".".
    explicit entry_ref(const std::string& path);

    // Empty for a ref that names nothing.
    std::string Path() const;

    bool operator==(const entry_ref&) const = default;
};
