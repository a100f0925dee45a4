/*
 * Everything told here comes from one call of the virtual GetStat(), which a derived class
 * supplies.
 */
#include "kit/storage/Statable.h"

namespace {

// A failed GetStat() gives 0, which matches no S_IF kind, so all three questions then answer
// false.
mode_t KindOf(const BStatable& file)
{
    struct stat status;
    return file.GetStat(&status) == B_OK ? status.st_mode & S_IFMT : 0;
}

}

bool BStatable::IsFile() const
{
    return KindOf(*this) == S_IFREG;
}

bool BStatable::IsDirectory() const
{
    return KindOf(*this) == S_IFDIR;
}

bool BStatable::IsSymLink() const
{
    return KindOf(*this) == S_IFLNK;
}

// On failure *ref keeps its former value.
status_t BStatable::GetNodeRef(node_ref* ref) const
{
    struct stat status;
    const status_t result = GetStat(&status);
    if (result == B_OK)
        *ref = { status.st_dev, status.st_ino };
    return result;
}

status_t BStatable::GetModificationTime(time_t* time) const
{
    struct stat status;
    const status_t result = GetStat(&status);
    if (result == B_OK)
        *time = status.st_mtime;
    return result;
}
