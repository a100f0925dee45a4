#pragma once

#include "kit/storage/EntryRef.h"
#include "kit/storage/Path.h"
#include "kit/storage/Statable.h"

class BDirectory;

// A name in a folder. The folder must exist; the file need not. Renaming, moving and removing
// carry the file's attributes along.
class BEntry : public BStatable {
public:
    BEntry() = default;

    // With `traverse`, a symbolic link stands for the file it points to.
    explicit BEntry(const char* path, bool traverse = false) { SetTo(path, traverse); }
    explicit BEntry(const entry_ref* ref, bool traverse = false) { SetTo(ref, traverse); }
    BEntry(const BDirectory* directory, const char* path, bool traverse = false) { SetTo(directory, path, traverse); }

    status_t SetTo(const char* path, bool traverse = false);
    status_t SetTo(const entry_ref* ref, bool traverse = false);
    status_t SetTo(const BDirectory* directory, const char* path, bool traverse = false);
    void Unset();
    status_t InitCheck() const { return fStatus; }

    bool Exists() const;
    status_t GetStat(struct stat* status) const override;
    const char* Name() const { return fPath.Leaf(); }
    status_t GetPath(BPath* path) const;
    status_t GetRef(entry_ref* ref) const;
    status_t GetParent(BEntry* parent) const;

    // A relative `path` starts at the entry's folder. Without `clobber`, an existing file of the
    // new name is kept and the answer is B_FILE_EXISTS.
    status_t Rename(const char* path, bool clobber = false);
    status_t MoveTo(const BDirectory* directory, const char* name = nullptr, bool clobber = false);

    // Removes a file or an empty folder.
    status_t Remove();

private:
    BPath fPath;
    status_t fStatus = B_NO_INIT;
};

status_t get_ref_for_path(const char* path, entry_ref* ref);
