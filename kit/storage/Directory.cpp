/*
 * Reads a folder's names into memory and hands them out from there. SetTo opens the node and then
 * calls Rewind, which fills fNames and resets fNext; GetNextEntry and GetNextRef step fNext
 * through that list, so files made later appear only after another Rewind. Two helpers make
 * folders: one below this folder, one with its missing parents.
 */
#include "kit/storage/Directory.h"

#include "kit/storage/Entry.h"
#include "kit/storage/KitFiles.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <unistd.h>

using kit::IsKitFileName;
using kit::status_from_errno;

namespace fs = std::filesystem;

status_t BDirectory::SetTo(const char* path)
{
    status_t status = BNode::SetTo(path);
    if (status == B_OK)
        status = Rewind();
    return status == B_OK ? B_OK : Fail(status);
}

status_t BDirectory::SetTo(const entry_ref* ref)
{
    // The temporary BPath lives until the call returns, so its pointer stays valid throughout.
    return SetTo(BPath(ref).Path());
}

status_t BDirectory::SetTo(const BEntry* entry)
{
    return SetTo(BPath(entry).Path());
}

void BDirectory::Unset()
{
    BNode::Unset();
    fNames.clear();
    fNext = 0;
}

status_t BDirectory::GetNextEntry(BEntry* entry, bool traverse)
{
    if (fNext >= fNames.size())
        return B_ENTRY_NOT_FOUND;
    // fNext moves on even when the entry can't be set, so a loop never gets stuck on one name.
    return entry->SetTo(this, fNames[fNext++].c_str(), traverse);
}

status_t BDirectory::GetNextRef(entry_ref* ref)
{
    BEntry entry;
    const status_t status = GetNextEntry(&entry);
    return status == B_OK ? entry.GetRef(ref) : status;
}

status_t BDirectory::Rewind()
{
    if (InitCheck() != B_OK)
        return B_NO_INIT;
    fNames.clear();
    fNext = 0;

    std::error_code error;
    for (fs::directory_iterator entry(Path(), error), end; !error && entry != end; entry.increment(error)) {
        if (std::string name = entry->path().filename(); !IsKitFileName(name))
            fNames.push_back(std::move(name));
    }
    // The file system gives names in no fixed order. This is byte order, so "B" comes before "a".
    std::ranges::sort(fNames);
    return error ? status_from_errno(error.value()) : B_OK;
}

std::vector<std::string> BDirectory::EntryPaths() const
{
    std::vector<std::string> paths;
    for (const std::string& name : fNames)
        paths.push_back(fs::path(Path()) / name);
    return paths;
}

status_t BDirectory::CreateDirectory(const char* path, BDirectory* created) const
{
    // An absolute `path` replaces the folder instead of being appended to it.
    const fs::path whole = fs::path(Path()) / path;
    if (mkdir(whole.c_str(), 0755) != 0)
        return status_from_errno(errno);
    return created ? created->SetTo(whole.c_str()) : B_OK;
}

status_t create_directory(const char* path, mode_t mode)
{
    if (!path || !*path)
        return B_BAD_VALUE;

    fs::path level;
    for (const fs::path& name : fs::path(path)) {
        // "/a/b" is tried as "/", "/a" and "/a/b", so each parent exists before its child is made.
        level /= name;
        // EEXIST means that another process made the folder between the two calls, which is as
        // good.
        if (access(level.c_str(), F_OK) != 0 && mkdir(level.c_str(), mode) != 0 && errno != EEXIST)
            return status_from_errno(errno);
    }
    // A plain file under the last name passes the loop and is caught here.
    return BNode(path).IsDirectory() ? B_OK : B_NOT_A_DIRECTORY;
}
