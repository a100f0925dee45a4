/*
 * Ties a path to operations on the name itself, whether or not a file lies there. The SetTo
 * variants all end in the one that takes a path, which checks the parent folder and sets fPath and
 * fStatus; most other methods refuse to work until fStatus is B_OK. MoveTo is a Rename to a path
 * in another folder, and Rename and Remove also look after the attribute file beside the entry.
 */
#include "kit/storage/Entry.h"

#include "kit/storage/Directory.h"
#include "kit/storage/KitFiles.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

using kit::AttributeFilePath;
using kit::DiscardAttributeFile;
using kit::status_from_errno;

namespace fs = std::filesystem;

status_t BEntry::SetTo(const char* path, bool traverse)
{
    fStatus = fPath.SetTo(path);
    // Only the parent is checked, so an entry for a file that is yet to be made is valid.
    if (BPath parent; fPath.GetParent(&parent) == B_OK && !BNode(parent.Path()).IsDirectory()) {
        fPath.Unset();
        fStatus = B_ENTRY_NOT_FOUND;
    }

    // A link that leads nowhere stays what it is.
    if (traverse && IsSymLink()) {
        if (const BNode target(fPath.Path()); target.InitCheck() == B_OK)
            fPath.SetTo(target.Path().c_str());
    }
    return fStatus;
}

status_t BEntry::SetTo(const entry_ref* ref, bool traverse)
{
    return SetTo(BPath(ref).Path(), traverse);
}

status_t BEntry::SetTo(const BDirectory* directory, const char* path, bool traverse)
{
    if (!directory || directory->InitCheck() != B_OK || !path)
        return SetTo("");
    return SetTo((fs::path(directory->Path()) / path).c_str(), traverse);
}

void BEntry::Unset()
{
    fPath.Unset();
    fStatus = B_NO_INIT;
}

bool BEntry::Exists() const
{
    struct stat status;
    return GetStat(&status) == B_OK;
}

status_t BEntry::GetStat(struct stat* status) const
{
    if (fStatus != B_OK)
        return B_NO_INIT;
    // lstat describes a link itself, so Exists is true even for a link whose target is gone.
    return lstat(fPath.Path(), status) == 0 ? B_OK : status_from_errno(errno);
}

status_t BEntry::GetPath(BPath* path) const
{
    *path = fPath;
    return fPath.InitCheck();
}

status_t BEntry::GetRef(entry_ref* ref) const
{
    if (fStatus != B_OK)
        return B_NO_INIT;
    *ref = entry_ref(fPath.Path());
    return B_OK;
}

status_t BEntry::GetParent(BEntry* parent) const
{
    BPath path;
    const status_t status = fPath.GetParent(&path);
    return status == B_OK ? parent->SetTo(path.Path()) : status;
}

status_t BEntry::Rename(const char* path, bool clobber)
{
    if (fStatus != B_OK)
        return B_NO_INIT;
    // From "/a/x", the path "y" gives "/a/y", while "/b/z" stays "/b/z" because an absolute path
    // replaces the folder. MoveTo relies on the latter.
    const BEntry target((fs::path(fPath.Path()).parent_path() / path).c_str());
    if (target.InitCheck() != B_OK)
        return target.InitCheck();
    // Going on would discard the file's own attributes below, since old and new name share one
    // attribute file.
    if (target.fPath == fPath)
        return B_OK;
    if (!clobber && target.Exists())
        return B_FILE_EXISTS;
    if (std::rename(fPath.Path(), target.fPath.Path()) != 0)
        return status_from_errno(errno);

    // This must be worked out before fPath takes the new name.
    const std::string oldAttributes = AttributeFilePath(fPath.Path());
    fPath = target.fPath;
    // Attributes of a replaced file must not pass to this one, which may have none of its own.
    DiscardAttributeFile(fPath.Path());
    if (!BEntry(oldAttributes.c_str()).Exists())
        return B_OK;
    // On failure here the file has already moved and fPath holds the new name; only the attributes
    // stayed behind.
    return std::rename(oldAttributes.c_str(), AttributeFilePath(fPath.Path()).c_str()) == 0 ? B_OK
                                                                                            : status_from_errno(errno);
}

status_t BEntry::MoveTo(const BDirectory* directory, const char* name, bool clobber)
{
    const BEntry target(directory, name ? name : Name());
    return target.InitCheck() == B_OK ? Rename(target.fPath.Path(), clobber) : target.InitCheck();
}

status_t BEntry::Remove()
{
    if (fStatus != B_OK)
        return B_NO_INIT;
    if (std::remove(fPath.Path()) != 0)
        return status_from_errno(errno);
    // The attributes go last, so a removal that fails leaves the file with them.
    DiscardAttributeFile(fPath.Path());
    return B_OK;
}

status_t get_ref_for_path(const char* path, entry_ref* ref)
{
    const BEntry entry(path);
    return entry.InitCheck() == B_OK ? entry.GetRef(ref) : entry.InitCheck();
}
