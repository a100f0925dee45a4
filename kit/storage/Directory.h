#pragma once

#include "kit/storage/Node.h"

#include <string>
#include <vector>

// A folder. Its entries come sorted by name, as they were when it was opened or last rewound;
// ".", ".." and the kit's attribute files are left out.
class BDirectory : public BNode {
public:
    BDirectory() = default;
    explicit BDirectory(const char* path) { SetTo(path); }
    explicit BDirectory(const entry_ref* ref) { SetTo(ref); }
    explicit BDirectory(const BEntry* entry) { SetTo(entry); }

    status_t SetTo(const char* path);
    status_t SetTo(const entry_ref* ref);
    status_t SetTo(const BEntry* entry);
    void Unset() override;

    // Both answer B_ENTRY_NOT_FOUND after the last entry.
    status_t GetNextEntry(BEntry* entry, bool traverse = false);
    status_t GetNextRef(entry_ref* ref);
    status_t Rewind();
    int32 CountEntries() const { return static_cast<int32>(fNames.size()); }

    // The entries' absolute paths, for range-for loops; empty when the folder could not be opened.
    std::vector<std::string> EntryPaths() const;

    // Makes one folder with mode 0755. A relative `path` starts at this folder.
    status_t CreateDirectory(const char* path, BDirectory* created = nullptr) const;

private:
    std::vector<std::string> fNames;
    size_t fNext = 0;
};

// Makes a folder and its missing parents; B_OK when it exists already.
status_t create_directory(const char* path, mode_t mode = 0755);
