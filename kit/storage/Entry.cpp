#include "kit/storage/Entry.h"

#include "kit/storage/Directory.h"
#include "kit/storage/KitFiles.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

status_t BEntry::SetTo(const char* path, bool traverse)
{
    m_status = m_path.SetTo(path);
    if (BPath parent; m_path.GetParent(&parent) == B_OK && !BNode(parent.Path()).IsDirectory()) {
        m_path.Unset();
        m_status = B_ENTRY_NOT_FOUND;
    }

    // A link that leads nowhere stays what it is.
    if (traverse && IsSymLink()) {
        if (const BNode target(m_path.Path()); target.InitCheck() == B_OK)
            m_path.SetTo(target.Path().c_str());
    }
    return m_status;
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
    m_path.Unset();
    m_status = B_NO_INIT;
}

bool BEntry::Exists() const
{
    struct stat status;
    return GetStat(&status) == B_OK;
}

status_t BEntry::GetStat(struct stat* status) const
{
    if (m_status != B_OK)
        return B_NO_INIT;
    return lstat(m_path.Path(), status) == 0 ? B_OK : StatusFromErrno(errno);
}

status_t BEntry::GetPath(BPath* path) const
{
    *path = m_path;
    return m_path.InitCheck();
}

status_t BEntry::GetRef(entry_ref* ref) const
{
    if (m_status != B_OK)
        return B_NO_INIT;
    *ref = entry_ref(m_path.Path());
    return B_OK;
}

status_t BEntry::GetParent(BEntry* parent) const
{
    BPath path;
    const status_t status = m_path.GetParent(&path);
    return status == B_OK ? parent->SetTo(path.Path()) : status;
}

status_t BEntry::Rename(const char* path, bool clobber)
{
    if (m_status != B_OK)
        return B_NO_INIT;
    const BEntry target((fs::path(m_path.Path()).parent_path() / path).c_str());
    if (target.InitCheck() != B_OK)
        return target.InitCheck();
    if (target.m_path == m_path)
        return B_OK;
    if (!clobber && target.Exists())
        return B_FILE_EXISTS;
    if (std::rename(m_path.Path(), target.m_path.Path()) != 0)
        return StatusFromErrno(errno);

    const std::string oldAttributes = AttributeFilePath(m_path.Path());
    m_path = target.m_path;
    DiscardAttributeFile(m_path.Path());
    if (!BEntry(oldAttributes.c_str()).Exists())
        return B_OK;
    return std::rename(oldAttributes.c_str(), AttributeFilePath(m_path.Path()).c_str()) == 0 ? B_OK
                                                                                             : StatusFromErrno(errno);
}

status_t BEntry::MoveTo(const BDirectory* directory, const char* name, bool clobber)
{
    const BEntry target(directory, name ? name : Name());
    return target.InitCheck() == B_OK ? Rename(target.m_path.Path(), clobber) : target.InitCheck();
}

status_t BEntry::Remove()
{
    if (m_status != B_OK)
        return B_NO_INIT;
    if (std::remove(m_path.Path()) != 0)
        return StatusFromErrno(errno);
    DiscardAttributeFile(m_path.Path());
    return B_OK;
}

status_t get_ref_for_path(const char* path, entry_ref* ref)
{
    const BEntry entry(path);
    return entry.InitCheck() == B_OK ? entry.GetRef(ref) : entry.InitCheck();
}
