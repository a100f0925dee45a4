#pragma once

#include "kit/storage/EntryRef.h"
#include "kit/support/SupportDefs.h"

#include <string>

class BEntry;

// An absolute path without ".", ".." and doubled or final slashes. The file need not exist.
class BPath {
public:
    BPath() = default;
    explicit BPath(const char* path, const char* leaf = nullptr) { SetTo(path, leaf); }
    explicit BPath(const entry_ref* ref) { SetTo(ref); }
    explicit BPath(const BEntry* entry) { SetTo(entry); }

    // A relative `path` starts at the working folder; `leaf` must be relative.
    status_t SetTo(const char* path, const char* leaf = nullptr);
    status_t SetTo(const entry_ref* ref);
    status_t SetTo(const BEntry* entry);
    void Unset() { fPath.clear(); }
    status_t InitCheck() const;

    status_t Append(const char* leaf);

    // Both are empty texts, never null, while the path is unset.
    const char* Path() const { return fPath.c_str(); }
    const char* Leaf() const;

    // B_ENTRY_NOT_FOUND for the root folder.
    status_t GetParent(BPath* parent) const;

    bool operator==(const BPath&) const = default;

private:
    std::string fPath;
};
